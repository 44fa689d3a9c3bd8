#pragma once
// The bit stream of a save file: stream bit k is bit (k mod 8) of byte
// k / 8, the least significant first, and a field's first bit is its least
// significant. Reading past the end throws SaveError: a truncated file is
// reported, never read past.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// A fault in a save file: what, and the byte (and bit) where it was met.
struct SaveError {
    std::string what;
    size_t bitOffset;
};

class BitReader {
public:
    // Reads `bytes` from `startByte` up to `endByte` (the end when npos):
    // what lies beyond is not the reader's, as if the data ended there.
    BitReader(const std::string& bytes, size_t startByte, size_t endByte = std::string::npos)
        : m_bytes(bytes), m_bit(startByte * 8), m_end(std::min(endByte, bytes.size()))
    {
    }
    explicit BitReader(std::string&&, size_t, size_t = 0) = delete;

    // The next `count` bits (at most 32) as a number.
    uint32_t Read(int count);
    // The same without moving on; bits past the end read as 0.
    uint32_t Peek(int count) const;
    // Moves on `count` bits.
    void Skip(int count);
    // Bits left to read.
    size_t BitsLeft() const { return m_end * 8 - std::min(m_bit, m_end * 8); }
    // Skips to the next byte boundary.
    void AlignToByte() { m_bit = (m_bit + 7) / 8 * 8; }
    // Moves to byte `offset`, which must lie within the data.
    void SeekByte(size_t offset);
    // Reads `count` whole bytes at a byte boundary into text.
    std::string ReadBytes(size_t count);

    size_t BitPosition() const { return m_bit; }
    size_t BytePosition() const { return m_bit / 8; }
    size_t Size() const { return m_end; }

    // Throws a SaveError for `what` at the current position.
    [[noreturn]] void Fail(const std::string& what) const { throw SaveError{what, m_bit}; }

private:
    const std::string& m_bytes;
    size_t m_bit;
    size_t m_end;  // in bytes
};

// "byte 1036" or "byte 1036, bit 3": where a fault lies.
std::string OffsetText(size_t bitOffset);
