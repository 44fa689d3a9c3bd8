#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestSupport.h"
#include "catalogue/CatalogueReader.h"

namespace {

const std::string EXAMPLE = "13;2;NEF;TIR;12;Example Ward;First property;Second property";

const RuneWordEntry& Only(const LoadResult& result)
{
    EXPECT_EQ(result.catalogue->Count(), 1);
    return result.catalogue->Entry(0);
}

int FlagCount(const RuneWordEntry& entry)
{
    int count = 0;
    for (unsigned char flag : entry.runes)
        count += flag;
    return count;
}

}  // namespace

TEST(CatalogueReader, ReadsTheExampleLine)
{
    const LoadResult result = LoadBytes("# level;runes;rune 1 to n;item types;name;properties\n" + EXAMPLE + "\n");
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.messages.empty());
    const RuneWordEntry& entry = Only(result);
    EXPECT_EQ(entry.level, 13);
    EXPECT_EQ(entry.runes[3], 1);
    EXPECT_EQ(entry.runes[2], 1);
    EXPECT_EQ(FlagCount(entry), 2);
    EXPECT_STREQ(entry.runeText, "NEF TIR ");
    EXPECT_EQ(entry.itemTypes, 12);
    EXPECT_STREQ(entry.itemTypeText, "Shields, Paladin shields");
    EXPECT_STREQ(entry.name, "Example Ward");
    EXPECT_STREQ(entry.description, "First property\r\nSecond property");
}

TEST(CatalogueReader, UnknownRuneIsReportedAndKeptInTheText)
{
    const LoadResult result = LoadBytes("13;2;Nef;TIR;12;Example Ward;First property;Second property\n");
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "ERROR: Unknown rune [Nef]");
    const RuneWordEntry& entry = Only(result);
    EXPECT_STREQ(entry.runeText, "Nef TIR ");
    EXPECT_EQ(entry.runes[3], 0);
    EXPECT_EQ(entry.runes[2], 1);
}

TEST(CatalogueReader, MissingFileGivesOneMessageAndLeavesTheCatalogue)
{
    auto catalogue = std::make_unique<RuneWordCatalogue>();
    catalogue->Add(MakeEntry(5, {"EL"}, 1, "kept"));
    CollectingSink sink;
    EXPECT_FALSE(LoadCatalogueFrom("no-such-folder/d2items.dat", *catalogue, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "d2items.dat not found!");
    EXPECT_EQ(catalogue->Count(), 1);
}

TEST(CatalogueReader, ADirectoryIsNotACatalogue)
{
    const LoadResult result = LoadPath(::testing::TempDir());
    EXPECT_FALSE(result.opened);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "d2items.dat not found!");
}

TEST(CatalogueReader, ByteOrderMarkBelongsToTheFirstLine)
{
    // The comment is no comment any more; a rune-word line reads level 0.
    const LoadResult comment = LoadBytes("\xEF\xBB\xBF# a;b;c;d;e\n");
    EXPECT_EQ(comment.catalogue->Count(), 1);
    const LoadResult word = LoadBytes("\xEF\xBB\xBF" + EXAMPLE + "\n");
    EXPECT_EQ(Only(word).level, 0);
    EXPECT_STREQ(Only(word).name, "Example Ward");
}

TEST(CatalogueReader, LineBreaksAndEndOfFileMarksReadTheSameEverywhere)
{
    const std::string second = "20;1;TAL;1;Second;a;b";
    const LoadResult lf = LoadBytes(EXAMPLE + "\n" + second + "\n");
    const LoadResult crlf = LoadBytes(EXAMPLE + "\r\n" + second + "\r\n");
    const LoadResult noFinalBreak = LoadBytes(EXAMPLE + "\r\n" + second);
    const LoadResult ctrlZ = LoadBytes(EXAMPLE + "\n" + second + "\n\x1A" + "30;1;EL;1;After;x\n");
    for (const LoadResult* result : {&lf, &crlf, &noFinalBreak, &ctrlZ}) {
        ASSERT_EQ(result->catalogue->Count(), 2);
        EXPECT_TRUE(result->messages.empty());
        EXPECT_STREQ(result->catalogue->Entry(0).description, "First property\r\nSecond property");
        EXPECT_STREQ(result->catalogue->Entry(1).description, "a\r\nb");
        EXPECT_EQ(std::strchr(result->catalogue->Entry(1).name, '\r'), nullptr);
    }
}

TEST(CatalogueReader, LoneCarriageReturnIsAnOrdinaryCharacter)
{
    const LoadResult result = LoadBytes("13;1;EL;1;Na\rme;desc\n");
    EXPECT_STREQ(Only(result).name, "Na\rme");
}

TEST(CatalogueReader, SkipsCommentsAndShortLinesOnly)
{
    const LoadResult result = LoadBytes(
        "#13;1;EL;1;Comment;x\n"
        " #13;1;EL;1;Blank first;x\n"
        "\n"
        "a\n"
        "ab\n"
        "abc\n"
        ";;;\n");
    ASSERT_EQ(result.catalogue->Count(), 1);
    EXPECT_STREQ(result.catalogue->Entry(0).name, "Blank first");
    EXPECT_EQ(result.catalogue->Entry(0).level, 0);
    EXPECT_TRUE(result.messages.empty());
}

TEST(CatalogueReader, ReadsFieldsByTheNumberRule)
{
    struct Case { const char* text; int32_t value; } cases[] = {
        {"", 0}, {" 25x", 25}, {"\t+7", 7}, {"-12", -12}, {"0x1F", 0}, {"abc", 0}, {"- 5", 0},
        {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"99999999999999999999", 2147483647},
        {"-2147483648", INT32_MIN}, {"-99999999999", INT32_MIN}, {"\r\n\v\f 3", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCatalogueNumber(c.text), c.value) << "[" << c.text << "]";
}

TEST(CatalogueReader, RuneCountOfZeroOrLessTakesTheNextFieldAsItemTypes)
{
    for (const char* line : {"10;0;32767;Zero;p\n", "10;-4;-1;Negative;p\n"}) {
        const LoadResult result = LoadBytes(line);
        const RuneWordEntry& entry = Only(result);
        EXPECT_EQ(FlagCount(entry), 0);
        EXPECT_STREQ(entry.runeText, "");
        EXPECT_EQ(std::string(entry.itemTypeText).find("Helms, Body Armors"), 0u);
        EXPECT_EQ(std::strlen(entry.itemTypeText), 151u);
    }
    const LoadResult empty = LoadBytes("10;1;EL;;Empty types;p\n10;1;EL;any;Words;p\n");
    ASSERT_EQ(empty.catalogue->Count(), 2);
    EXPECT_EQ(empty.catalogue->Entry(0).itemTypes, 0);
    EXPECT_STREQ(empty.catalogue->Entry(1).itemTypeText, "-");
}

TEST(CatalogueReader, DescriptionSemicolonsBecomeLineBreaks)
{
    const LoadResult result = LoadBytes("1;1;EL;1;Ends;a;\n2;1;EL;1;Double;a;;b\n3;1;EL;1;None;\n");
    ASSERT_EQ(result.catalogue->Count(), 3);
    EXPECT_STREQ(result.catalogue->Entry(0).description, "a\r\n");
    EXPECT_STREQ(result.catalogue->Entry(1).description, "a\r\n\r\nb");
    EXPECT_STREQ(result.catalogue->Entry(2).description, "");
}

TEST(CatalogueReader, IncompleteLinesAddNothingNotEvenFlags)
{
    const LoadResult result = LoadBytes(
        "13\n"
        "13;2\n"
        "13;2;TAL;ETH;12\n"
        "14;1;ORT;4;Next;p\n");
    const RuneWordEntry& entry = Only(result);
    EXPECT_STREQ(entry.name, "Next");
    EXPECT_EQ(entry.runes[6], 0);
    EXPECT_EQ(entry.runes[4], 0);
    EXPECT_EQ(entry.runes[8], 1);
}

TEST(CatalogueReader, MismatchedRuneCountsShiftTheFields)
{
    // One rune field too many: "4" is read as a token, the name as the mask.
    const LoadResult tooMany = LoadBytes("10;3;TAL;ETH;4;Name;rest;more\n");
    ASSERT_EQ(tooMany.messages.size(), 1u);
    EXPECT_EQ(tooMany.messages[0], "ERROR: Unknown rune [4]");
    EXPECT_STREQ(Only(tooMany).name, "rest");
    // One rune field too few: the surplus token is read as the item types.
    const LoadResult tooFew = LoadBytes("10;1;TAL;ETH;4;Name;p\n");
    EXPECT_EQ(Only(tooFew).itemTypes, 0);
    EXPECT_STREQ(Only(tooFew).name, "4");
    EXPECT_STREQ(Only(tooFew).description, "Name\r\np");
}

TEST(CatalogueReader, RepeatedRuneSetsOneFlagAndShowsTwice)
{
    const LoadResult result = LoadBytes("20;3;BER;BER;ZOD;2;Twice;p\n");
    EXPECT_EQ(FlagCount(Only(result)), 2);
    EXPECT_STREQ(Only(result).runeText, "BER BER ZOD ");
}

TEST(CatalogueReader, SortsByLevelKeepingFileOrderForEqualLevels)
{
    const LoadResult result = LoadBytes(
        "30;1;EL;1;A;x\n20;1;EL;1;B;x\n20;1;EL;1;C;x\n10;1;EL;1;D;x\n-1;1;EL;1;Negative;x\n");
    const char* order[] = {"Negative", "D", "B", "C", "A"};
    ASSERT_EQ(result.catalogue->Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(result.catalogue->Entry(i).name, order[i]);
}

TEST(CatalogueReader, KeepsEveryFieldWithinItsWidth)
{
    const std::string longName(150, 'N');
    std::string longDescription;
    for (int i = 0; i < 400; ++i)
        longDescription += "ab;";
    const LoadResult result = LoadBytes("10;1;EL;1;" + longName + ";" + longDescription + "\n");
    const RuneWordEntry& entry = Only(result);
    EXPECT_EQ(std::strlen(entry.name), 99u);
    EXPECT_LE(std::strlen(entry.description), 999u);
    // Never cut between the CR and the LF of a line break.
    const size_t length = std::strlen(entry.description);
    EXPECT_NE(entry.description[length - 1], '\r');
}

TEST(CatalogueReader, RuneTextStopsAtItsWidthAndKeepsFlagsInStep)
{
    std::string line = "10;30";
    for (int i = 0; i < 30; ++i)
        line += ";SHAEL";
    line += ";1;Many;p\n";
    const LoadResult result = LoadBytes(line);
    const RuneWordEntry& entry = Only(result);
    EXPECT_EQ(std::strlen(entry.runeText), 96u);  // sixteen "SHAEL " fit in 99
    EXPECT_EQ(entry.runes[12], 1);
    EXPECT_TRUE(result.messages.empty());
}

TEST(CatalogueReader, LongUnknownTokenMessageStaysWithinNinetyNineCharacters)
{
    const std::string token(300, 'X');
    const LoadResult result = LoadBytes("10;1;" + token + ";1;Long;p\n");
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_LE(result.messages[0].size(), 99u);
    EXPECT_EQ(result.messages[0].rfind("ERROR: Unknown rune [XXX", 0), 0u);
    EXPECT_EQ(result.messages[0].substr(result.messages[0].size() - 4), "...]");
    EXPECT_STREQ(Only(result).runeText, "");
}

TEST(CatalogueReader, StopsAfterOneHundredRuneWordsAndSaysSoOnce)
{
    auto linesOf = [](int count) {
        std::string file;
        for (int i = 0; i < count; ++i)
            file += std::to_string(i % 90 + 1) + ";1;EL;1;W" + std::to_string(i) + ";p\n";
        return file;
    };
    const LoadResult result = LoadBytes(linesOf(1000));
    EXPECT_EQ(result.catalogue->Count(), MAX_ENTRIES);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], MSG_CATALOGUE_TRUNCATED);

    const LoadResult exact = LoadBytes(linesOf(MAX_ENTRIES) + "# comments and short lines may follow\n\n");
    EXPECT_EQ(exact.catalogue->Count(), MAX_ENTRIES);
    EXPECT_TRUE(exact.messages.empty());
}

TEST(CatalogueReader, OverlongLineKeepsItsFirst997Characters)
{
    // The rest of the line is skipped, not read as a further line.
    const std::string head = "10;1;EL;1;Long;";
    const std::string line = head + std::string(2000 - head.size(), 'd') + ";20;1;EL;1;Hidden;x";
    const LoadResult result = LoadBytes(line + "\n30;1;TAL;1;After;x\n");
    ASSERT_EQ(result.catalogue->Count(), 2);
    EXPECT_EQ(std::strlen(result.catalogue->Entry(0).description), 997u - head.size());
    EXPECT_STREQ(result.catalogue->Entry(1).name, "After");
}

TEST(CatalogueReader, NulByteEndsTheLinesText)
{
    const LoadResult result = LoadBytes(std::string("10;1;EL;1;Name;de\0sc\n", 20) + std::string("\0;1;EL;1;Gone;x\n", 17));
    EXPECT_STREQ(Only(result).description, "de");
}

// The file is Windows-1252. Every layer but the dialog reads its texts and
// messages as UTF-8; the dialog keeps the file's bytes for its ANSI calls.
TEST(CatalogueReader, GivesUtf8TextsAndTheDialogTheFilesBytes)
{
    // "Zoë’s™ Ward" with the properties "Café — 10%" and "Second", and an
    // unknown rune "Éth", in Windows-1252.
    const std::string line = "13;2;NEF;\xC9th;12;Zo\xEB\x92s\x99 Ward;Caf\xE9 \x97 10%;Second\n";
    const struct {
        CatalogueText form;
        const char* name;
        const char* description;
        const char* runeText;
        const char* message;
    } cases[] = {
        {CatalogueText::Utf8, "Zo\xC3\xAB\xE2\x80\x99s\xE2\x84\xA2 Ward", "Caf\xC3\xA9 \xE2\x80\x94 10%\r\nSecond",
         "NEF \xC3\x89th ", "ERROR: Unknown rune [\xC3\x89th]"},
        {CatalogueText::FileBytes, "Zo\xEB\x92s\x99 Ward", "Caf\xE9 \x97 10%\r\nSecond", "NEF \xC9th ",
         "ERROR: Unknown rune [\xC9th]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form == CatalogueText::Utf8 ? "UTF-8" : "file bytes");
        const LoadResult result = LoadBytes(line, c.form);
        const RuneWordEntry& entry = Only(result);
        EXPECT_STREQ(entry.name, c.name);
        EXPECT_STREQ(entry.description, c.description);
        EXPECT_STREQ(entry.runeText, c.runeText);
        EXPECT_EQ(entry.runes[3], 1);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0], c.message);
    }
}

// Letters of three bytes in UTF-8 ("™", "€") throughout: the longest texts
// the reader keeps are whole in UTF-8, cut at the same characters as the
// dialog's.
TEST(CatalogueReader, LongestTextsAreWholeInUtf8)
{
    const auto times = [](const std::string& text, size_t count) {
        std::string all;
        for (size_t i = 0; i < count; ++i)
            all += text;
        return all;
    };
    const std::string token(98, '\x80');  // 98 characters and a blank: the rune text's 99
    const std::string line = "10;1;" + token + ";1;" + std::string(150, '\x99') + ";" + std::string(700, '\x80') + "\n";
    // Compared as truth values: a failure would print texts of 2000 bytes.
    const LoadResult utf8 = LoadBytes(line);
    EXPECT_TRUE(Only(utf8).name == times("\xE2\x84\xA2", CATALOGUE_MAX_NAME)) << std::strlen(Only(utf8).name);
    EXPECT_TRUE(Only(utf8).runeText == times("\xE2\x82\xAC", 98) + " ") << std::strlen(Only(utf8).runeText);
    EXPECT_TRUE(Only(utf8).description == times("\xE2\x82\xAC", 700)) << std::strlen(Only(utf8).description);
    const LoadResult bytes = LoadBytes(line, CatalogueText::FileBytes);
    EXPECT_TRUE(Only(bytes).name == std::string(CATALOGUE_MAX_NAME, '\x99')) << std::strlen(Only(bytes).name);
    EXPECT_TRUE(Only(bytes).runeText == token + " ") << std::strlen(Only(bytes).runeText);
    EXPECT_TRUE(Only(bytes).description == std::string(700, '\x80')) << std::strlen(Only(bytes).description);
}
