#include "saves/BitReader.h"

uint32_t BitReader::Read(int count)
{
    if (count < 0 || count > 32)
        Fail("a field of " + std::to_string(count) + " bits");
    if (m_bit + static_cast<size_t>(count) > m_bytes.size() * 8)
        Fail("the data ends in the middle of a field (the file is truncated)");
    uint32_t value = 0;
    for (int i = 0; i < count; ++i, ++m_bit) {
        const unsigned char byte = static_cast<unsigned char>(m_bytes[m_bit / 8]);
        value |= static_cast<uint32_t>((byte >> (m_bit % 8)) & 1u) << i;
    }
    return value;
}

void BitReader::SeekByte(size_t offset)
{
    if (offset > m_bytes.size())
        Fail("a position past the end of the file (byte " + std::to_string(offset) + ")");
    m_bit = offset * 8;
}

std::string BitReader::ReadBytes(size_t count)
{
    AlignToByte();
    if (BytePosition() + count > m_bytes.size())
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
