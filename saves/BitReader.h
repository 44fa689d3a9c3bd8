#pragma once
// The bit stream of a save file: stream bit k is bit (k mod 8) of byte
// k / 8, the least significant first, and a field's first bit is its least
// significant. Reading past the end throws SaveError: a truncated file is
// reported, never read past.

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
    BitReader(const std::string& bytes, size_t startByte) : m_bytes(bytes), m_bit(startByte * 8) {}
    explicit BitReader(std::string&&, size_t) = delete;

    // The next `count` bits (at most 32) as a number.
    uint32_t Read(int count);
    // Skips to the next byte boundary.
    void AlignToByte() { m_bit = (m_bit + 7) / 8 * 8; }
    // Moves to byte `offset`, which must lie within the data.
    void SeekByte(size_t offset);
    // Reads `count` whole bytes at a byte boundary into text.
    std::string ReadBytes(size_t count);

    size_t BitPosition() const { return m_bit; }
    size_t BytePosition() const { return m_bit / 8; }
    size_t Size() const { return m_bytes.size(); }

    // Throws a SaveError for `what` at the current position.
    [[noreturn]] void Fail(const std::string& what) const { throw SaveError{what, m_bit}; }

private:
    const std::string& m_bytes;
    size_t m_bit;
};

// "byte 1036" or "byte 1036, bit 3": where a fault lies.
std::string OffsetText(size_t bitOffset);
