#include "ShippedCube.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CubeFormat.h"
#include "catalogue/FileOpen.h"

const CubeRules& ShippedCubeRules()
{
    static const CubeRules rules = [] {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(std::string(TOLVANE_SOURCE_DIR) + "/data/d2cube.tsv", &bytes));
        const CubeFile file = ParseCubeFile(bytes);
        EXPECT_EQ(file.problems, std::vector<std::string>{});
        return MakeCubeRules(file);
    }();
    return rules;
}
