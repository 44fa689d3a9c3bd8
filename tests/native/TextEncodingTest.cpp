// The one converter: the catalogue's 8-bit texts against UTF-8 (every
// defined byte goes there and back, the code page's own 0x80-0x9F included,
// and what it lacks is marked rather than lost silently), and UTF-8 against
// the UTF-16 of Windows' wide calls; whole UTF-8 characters only in the
// files read as UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/CubeFormat.h"
#include "catalogue/FileOpen.h"
#include "catalogue/TextEncoding.h"
#include "saves/RollFacts.h"
#include "saves/SaveFacts.h"

TEST(Windows1252, EveryDefinedByteRoundTrips)
{
    int defined = 0;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = Utf8FromWindows1252(one);
        if (utf8 == "\xEF\xBF\xBD" || byte == 0x7F)
            continue;  // 0x81, 0x8D, 0x8F, 0x90, 0x9D: no character; DEL is dropped as a control
        ++defined;
        EXPECT_EQ(Windows1252FromUtf8(utf8), one) << std::hex << byte;
    }
    EXPECT_EQ(defined, 0xFF - 0x20 + 1 - 5 - 1);
}

TEST(Windows1252, TheCodePagesOwnCharactersAndTheGaps)
{
    // 0x80 to 0x9F as a player's editor shows them, undefined bytes left out.
    std::string high;
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        const std::string utf8 = Utf8FromWindows1252(std::string(1, static_cast<char>(byte)));
        if (utf8 != "\xEF\xBF\xBD")
            high += utf8;
    }
    EXPECT_EQ(high, u8"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");

    const struct { unsigned char byte; const char* utf8; } cases[] = {
        {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x85, "\xE2\x80\xA6"},  // ellipsis
        {0x92, "\xE2\x80\x99"},  // right single quotation mark
        {0x96, "\xE2\x80\x93"},  // en dash
        {0x9F, "\xC5\xB8"},      // Y with diaeresis
        {0xE9, "\xC3\xA9"},      // e acute, as in Latin-1
        {0x81, "\xEF\xBF\xBD"},  // undefined
        {0x9D, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8FromWindows1252(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
}

TEST(Windows1252, WhatItLacksBecomesAQuestionMarkAndControlsGo)
{
    EXPECT_EQ(Windows1252FromUtf8("Zo\xC3\xAB"), "Zo\xEB");
    EXPECT_EQ(Windows1252FromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), "??");   // two CJK characters
    EXPECT_EQ(Windows1252FromUtf8("a\tb\r\nc\x01"), "abc");
    EXPECT_EQ(Windows1252FromUtf8("\xC3"), "?");                        // a sequence cut short
    EXPECT_EQ(Windows1252FromUtf8("\xFF" "x"), "?x");                   // not UTF-8 at all
}

// Names in any script reach Windows' wide calls and come back whole: a
// character past U+FFFF as a surrogate pair, a broken byte marked.
TEST(Utf16, NamesInAnyScriptGoThereAndBack)
{
    const struct { const char* utf8; std::u16string utf16; } cases[] = {
        {"", u""},
        {"Zo\xC3\xAB", u"Zo\u00EB"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C"},
        {"\xF0\x9F\x92\x8E gem", u"\xD83D\xDC8E gem"},
        {"\xE2\x98\x85 Monarch", u"\u2605 Monarch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, BrokenInputIsMarkedNotDropped)
{
    EXPECT_EQ(Utf16FromUtf8("a\xC3"), u"a\uFFFD");              // cut short
    EXPECT_EQ(Utf16FromUtf8("\xFF" "x"), u"\uFFFDx");           // not UTF-8
    EXPECT_EQ(Utf16FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate written in UTF-8
    EXPECT_EQ(Utf8FromUtf16(std::u16string(1, u'\xD83D') + u"x"), "\xEF\xBF\xBDx");  // a lone high surrogate
    EXPECT_EQ(Utf8FromUtf16(std::u16string(1, u'\xDC8E')), "\xEF\xBF\xBD");
}

TEST(Utf8, WholeCharactersOnly)
{
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {"Zo\xC3\xAB \xE2\x84\xA2 \xF0\x9F\x98\x80", true},
        {"", true},
        {"Zo\xEB", false},             // Windows-1252's "ë"
        {"\xE2\x84", false},           // a character cut short
        {"\x80", false},               // a continuation byte alone
        {"\xC0\xAF", false},           // '/' in two bytes, overlong
        {"\xE0\x80\x80", false},       // NUL in three bytes, overlong
        {"\xED\xA0\x80", false},       // a surrogate
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

// The bases, cube, rolls and facts files are UTF-8 on disk and inside: a
// line in another encoding (a word saved as Windows-1252 by an editor) is
// refused with its number, never kept; UTF-8 letters are kept.
TEST(Utf8Files, ALineThatIsNotUtf8IsRefused)
{
    using Problems = std::vector<std::string> (*)(const std::string&);
    const struct {
        const char* file;
        Problems problems;
    } files[] = {
        {BASES_FILE_NAME, [](const std::string& bytes) { return ParseBasesFile(bytes).problems; }},
        {CUBE_FILE_NAME, [](const std::string& bytes) { return ParseCubeFile(bytes).problems; }},
        {ROLLS_FILE_NAME, [](const std::string& bytes) { return ParseRollFacts(bytes).problems; }},
        {SAVE_FACTS_FILE_NAME, [](const std::string& bytes) { return ParseSaveFacts(bytes).problems; }},
    };
    const std::string refusal = std::string(": ") + NOT_UTF8_LINE;
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        std::string shipped;
        ASSERT_TRUE(ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/" + f.file, &shipped));
        ASSERT_TRUE(f.problems(shipped).empty());
        // "é" at the end of the last record, in Windows-1252, then in UTF-8.
        const size_t lastBreak = shipped.rfind("\r\n");
        ASSERT_NE(lastBreak, std::string::npos);
        const std::string lastLine = std::to_string(std::count(shipped.begin(), shipped.end(), '\n'));
        EXPECT_EQ(f.problems(std::string(shipped).insert(lastBreak, "\xE9")),
                  std::vector<std::string>{"line " + lastLine + refusal});
        for (const std::string& problem : f.problems(std::string(shipped).insert(lastBreak, "\xC3\xA9")))
            EXPECT_EQ(problem.find(refusal), std::string::npos) << problem;
    }
}
