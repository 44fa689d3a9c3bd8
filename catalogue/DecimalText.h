#pragma once
// Decimal numbers in text: one scanner of a sign and digits, and the whole-text
// rule the companion and the importer share. The catalogue's number rule, the
// level boxes' rule and the rune counts are built on the scanner.

#include <cstdint>
#include <string>

struct DecimalScan {
    const char* end;     // the first character after the digits, or after the sign when there are none
    bool hasSign;
    bool negative;
    bool hasDigits;
    uint64_t magnitude;  // stops growing at DECIMAL_SATURATION
};

// Beyond every 32-bit value; a magnitude this big means "too big".
constexpr uint64_t DECIMAL_SATURATION = 10000000000ULL;

// An optional '+' or '-' at `text`, then decimal digits up to the first other
// character.
DecimalScan ScanDecimal(const char* text);

// Whether all of `text` is a signed decimal within [low, high]; `value` then
// holds it.
bool ParseWholeDecimal(const std::string& text, int64_t low, int64_t high, int64_t* value);
