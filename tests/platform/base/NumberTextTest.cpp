#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/NumberText.h"

namespace dm::test {
namespace {

TEST(NumberTextTest, ShortestPlainDecimalsThatReadBackExactly) {
    EXPECT_EQ(ShortestText(3.0f), "3");
    EXPECT_EQ(ShortestText(10.0f), "10");
    EXPECT_EQ(ShortestText(120.0f), "120");
    EXPECT_EQ(ShortestText(0.0f), "0");
    EXPECT_EQ(ShortestText(1.5f), "1.5");
    EXPECT_EQ(ShortestText(0.1f), "0.1");
    EXPECT_EQ(ShortestText(-2.25f), "-2.25");
    for (float v : {1e-12f, 3.4e30f, 0.3333333f})
        EXPECT_EQ(std::strtof(ShortestText(v).c_str(), nullptr), v) << ShortestText(v);
}

}  // namespace
}  // namespace dm::test
