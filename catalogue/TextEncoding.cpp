#include "catalogue/TextEncoding.h"

namespace {

// 0x80 to 0x9F; 0 where Windows-1252 defines no character. 0xA0 to 0xFF are
// Latin-1's, the same numbers in Unicode.
const unsigned short HIGH_CONTROLS[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

void AppendUtf8(unsigned code, std::string& utf8)
{
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character that starts at text[*at], moving *at past it; false, with
// *at moved one byte, for a byte that starts no whole sequence.
bool NextUtf8(const std::string& text, size_t* at, unsigned* code)
{
    const size_t i = *at;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    *code = lead;
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) {
        *code = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        *code = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        *code = lead & 0x07;
        length = 4;
    } else if (lead >= 0x80) {
        length = 0;  // a continuation byte or 0xF8 and up cannot start a character
    }
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        valid = (next & 0xC0) == 0x80;
        *code = (*code << 6) | (next & 0x3F);
    }
    // Surrogates, numbers past Unicode's last and a character written in more
    // bytes than it takes (an overlong form, which could hide a '/' or a NUL)
    // are no characters.
    const unsigned leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && *code <= 0x10FFFF && (*code < 0xD800 || *code > 0xDFFF) && *code >= leastOfLength[length];
    *at += valid ? length : 1;
    return valid;
}

}  // namespace

std::string Utf8FromWindows1252(const std::string& text)
{
    std::string utf8;
    for (unsigned char c : text) {
        unsigned code = c;
        if (c >= 0x80 && c < 0xA0)
            code = HIGH_CONTROLS[c - 0x80] ? HIGH_CONTROLS[c - 0x80] : 0xFFFD;
        AppendUtf8(code, utf8);
    }
    return utf8;
}

std::string Windows1252FromUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned code = 0;
        if (!NextUtf8(text, &i, &code)) {
            out += '?';
            continue;
        }
        if (code < 0x20 || code == 0x7F)
            continue;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (HIGH_CONTROLS[k] == code)
                mapped = static_cast<char>(0x80 + k);
        }
        out += mapped;
    }
    return out;
}

std::u16string Utf16FromUtf8(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned code = 0;
        if (!NextUtf8(text, &i, &code))
            code = 0xFFFD;
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string Utf8FromUtf16(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        AppendUtf8(code, out);
    }
    return out;
}

bool IsUtf8(const std::string& text)
{
    unsigned code = 0;
    for (size_t i = 0; i < text.size();) {
        if (!NextUtf8(text, &i, &code))
            return false;
    }
    return true;
}
