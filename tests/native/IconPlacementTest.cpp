#include <gtest/gtest.h>

#include "app/IconPlacement.h"

TEST(CentredIconOrigin, TruncatesTowardZero)
{
    struct Case { int width, height, x, y; } cases[] = {
        {36, 36, 2, 2},   // (36 - 32 + 1) / 2 = 2
        {30, 36, 0, 2},   // (30 - 32 + 1) / 2 = -1 / 2 = 0
        {33, 33, 1, 1},
        {20, 10, -5, -10},
    };
    for (const Case& c : cases) {
        const IconOrigin origin = CentredIconOrigin(c.width, c.height, 32, 32);
        EXPECT_EQ(origin.x, c.x) << c.width;
        EXPECT_EQ(origin.y, c.y) << c.height;
    }
}
