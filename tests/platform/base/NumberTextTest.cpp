/*
 * Checks both directions between numbers and decimal text: ShortestText has to give plain digits
 * that read back as the same float, and ReadFiniteNumber has to take a string whole or refuse it.
 */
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
    EXPECT_EQ(ShortestText(-7.0f), "-7");
    // Negative zero compares equal to 0.0f, so only the text can show that its sign was kept.
    EXPECT_EQ(ShortestText(-0.0f), "-0");
    EXPECT_EQ(ShortestText(123456789.0f), "123456792");  // the float nearest to it
    EXPECT_EQ(ShortestText(3e9f), "3000000000");
    for (float v : {1e-12f, 3.4e30f, 0.3333333f})
        EXPECT_EQ(std::strtof(ShortestText(v).c_str(), nullptr), v) << ShortestText(v);
}

TEST(NumberTextTest, ReadsOnlyWholeFiniteDecimals) {
    double v = 0;
    EXPECT_TRUE(ReadFiniteNumber("0.02", v));
    EXPECT_EQ(v, 0.02);
    EXPECT_TRUE(ReadFiniteNumber("-3", v));
    EXPECT_EQ(v, -3.0);
    EXPECT_TRUE(ReadFiniteNumber("1e3", v));
    EXPECT_EQ(v, 1000.0);
    for (const char* bad : {"", " 1", "1 ", "+1", "1x", "0x10", "inf", "nan", "1e999", "."}) {
        // Set again for each text, so a refused read that still wrote to v shows up two lines
        // below.
        v = 7;
        EXPECT_FALSE(ReadFiniteNumber(bad, v)) << bad;
        EXPECT_EQ(v, 7.0) << bad;
    }
}

}  // namespace
}  // namespace dm::test
