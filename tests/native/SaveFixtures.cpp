#include "SaveFixtures.h"

#include <gtest/gtest.h>

#include "catalogue/FileOpen.h"

const SaveFacts& ShippedSaveFacts()
{
    static const SaveFacts facts = [] {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/d2saves.tsv", &bytes));
        return ParseSaveFacts(bytes);
    }();
    return facts;
}

std::string FixtureSaveBytes(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(SaveFixturesFolder() + name, &bytes)) << name;
    return bytes;
}

SaveFileHoard ReadFixtureSave(const std::string& name)
{
    return ReadSaveFile(name, FixtureSaveBytes(name), ShippedSaveFacts());
}
