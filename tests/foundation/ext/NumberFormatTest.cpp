#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/ext/BigInteger.h"
#include "foundation/ext/ZefBigIntExtend.h"
#include "foundation/ext/ZefInt64Extend.h"
#include "foundation/ext/ZefIntExtend.h"

using namespace foundation;

namespace {
BigInteger Big(const char* digits) {
    return *BigInteger::Parse(digits);
}
}  // namespace

TEST(FormatToKMB, BigIntegerKeepsThreeDigitsAndDropsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1K"},
        {"1234", "1.23K"},
        {"1500", "1.5K"},
        {"1050", "1.05K"},
        {"12000", "12K"},
        {"100000", "100K"},
        {"999999", "999K"},
        {"1000000", "1M"},
        {"123999999999", "123B"},
        {"1000000000000000", "1AA"},
        {"999999999999999999999999999999999999", "999AG"},
        {"1234567890123456789012345678901234567", "1234567890123456789012345678901234567"},
        {"-1234", "-1.23K"},
    };
    // Three significant digits remain and trailing zeros go: 1050 gives 1.05K, 1500 gives 1.5K and
    // 999999 gives 999K, not 1M. AA stands for 10^15 and AG for 10^33; the 37-digit value is
    // beyond the suffixes and is written in full.
    for (auto& c : cases) EXPECT_EQ(ZefBigIntExtend::FormatToKMB(Big(c.in)), c.out) << c.in;
}

TEST(FormatToKMB, IntegersTruncateTheirDecimals) {
    struct Case {
        int64_t in;
        const char* as32;
        const char* as64;
    } cases[] = {
        {-5000, "-5000", "-5000"}, {999, "999", "999"},         {1000, "1K", "1K"},
        {1234, "1.2K", "1.23K"},   {1999, "1.9K", "1.99K"},     {999999, "999.9K", "999.99K"},
        {1000000, "1M", "1M"},     {1239999, "1.23M", "1.23M"}, {2147483647, "2.14B", "2.14B"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ZefIntExtend::FormatToKMB(static_cast<int>(c.in)), c.as32) << c.in;
        EXPECT_EQ(ZefInt64Extend::FormatToKMB(c.in), c.as64) << c.in;
    }
    EXPECT_EQ(ZefInt64Extend::FormatToKMB(1234000000000LL), "1.23T");
    EXPECT_EQ(ZefInt64Extend::FormatToKMB(1000000000000000LL), "1AA");
    EXPECT_EQ(ZefInt64Extend::FormatToKMB(INT64_MAX), "9.22AB");
}

TEST(ZefBigIntExtend, DivideClamp01StaysWithinMinusOneAndOne) {
    EXPECT_FLOAT_EQ(ZefBigIntExtend::DivideClamp01(1, 3, 100), 0.33f);
    EXPECT_FLOAT_EQ(ZefBigIntExtend::DivideClamp01(5, 2, 100), 1.0f);
    EXPECT_FLOAT_EQ(ZefBigIntExtend::DivideClamp01(-5, 2, 100), -1.0f);
    EXPECT_FLOAT_EQ(
        ZefBigIntExtend::DivideClamp01(Big("500000000000000000000"), Big("1000000000000000000000"), 1000),
        0.5f);
    EXPECT_FLOAT_EQ(ZefBigIntExtend::DivideClamp01(1, 0, 100), 0.0f);
    EXPECT_EQ(ZefBigIntExtend::Clamp(50, 0, 10), BigInteger(10));
    EXPECT_EQ(ZefBigIntExtend::Clamp(-5, 0, 10), BigInteger(0));
}

TEST(BigInteger, ParsesAndWritesDecimalText) {
    EXPECT_FALSE(BigInteger::Parse(""));
    EXPECT_FALSE(BigInteger::Parse("12a"));
    EXPECT_FALSE(BigInteger::Parse("-"));
    EXPECT_EQ(Big("-120").ToString(), "-120");
    // The magnitude of this value does not fit in int64_t, so plain negation would overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ((Big("99999999999999999999") + 1).ToString(), "100000000000000000000");
    // Division truncates toward zero; rounding down would end in 715.
    EXPECT_EQ(BigInteger::Pow10(20) / BigInteger(-7), Big("-14285714285714285714"));
}
