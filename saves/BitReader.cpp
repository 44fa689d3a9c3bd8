#include "saves/BitReader.h"

#include <algorithm>

uint32_t BitReader::Read(int count)
{
    if (count < 0 || count > 32)
        Fail("a field of " + std::to_string(count) + " bits");
    if (m_bit + static_cast<size_t>(count) > m_end * 8)
        Fail("the data ends in the middle of a field (the file is truncated)");
    const uint32_t value = Peek(count);
    m_bit += static_cast<size_t>(count);
    return value;
}

uint32_t BitReader::Peek(int count) const
{
    // The bytes the field touches, lowest first, as one number.
    const size_t first = m_bit / 8;
    const int shift = static_cast<int>(m_bit % 8);
    const size_t needed = std::min<size_t>((static_cast<size_t>(shift + count) + 7) / 8, m_end - std::min(first, m_end));
    uint64_t window = 0;
    for (size_t i = 0; i < needed; ++i)
        window |= static_cast<uint64_t>(static_cast<unsigned char>(m_bytes[first + i])) << (8 * i);
    const uint64_t mask = count >= 32 ? 0xFFFFFFFFull : (1ull << count) - 1;
    return static_cast<uint32_t>((window >> shift) & mask);
}

void BitReader::Skip(int count)
{
    if (m_bit + static_cast<size_t>(count) > m_end * 8)
        Fail("the data ends in the middle of a field (the file is truncated)");
    m_bit += static_cast<size_t>(count);
}

void BitReader::SeekByte(size_t offset)
{
    if (offset > m_end)
        Fail("a position past the end of the file (byte " + std::to_string(offset) + ")");
    m_bit = offset * 8;
}

std::string BitReader::ReadBytes(size_t count)
{
    AlignToByte();
    if (BytePosition() + count > m_end)
        Fail("the data ends in the middle of a field (the file is truncated)");
    std::string bytes = m_bytes.substr(BytePosition(), count);
    m_bit += count * 8;
    return bytes;
}

std::string OffsetText(size_t bitOffset)
{
    std::string text = "byte " + std::to_string(bitOffset / 8);
    if (bitOffset % 8)
        text += ", bit " + std::to_string(bitOffset % 8);
    return text;
}
