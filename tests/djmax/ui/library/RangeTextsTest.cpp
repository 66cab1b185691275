#include "djmax/ui/library/RangeTexts.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(RangeTexts, AcceptsDecimalBoundsAndRefusesEverythingElse)
{
    struct Case {
        const char* min;
        const char* max;
        std::optional<std::pair<double, double>> range;
        bool invalid;
    };
    const Case cases[] = {
        { "", "", std::nullopt, false },
        { "  ", "\t", std::nullopt, false },
        { "0", "100", std::pair { 0.0, 100.0 }, false },
        { " 95 ", "100.0", std::pair { 95.0, 100.0 }, false },
        { "9.5e1", "+100", std::pair { 95.0, 100.0 }, false },
        { "95", "", std::nullopt, true },
        { "", "95", std::nullopt, true },
        { "95", "90", std::nullopt, true },
        { "0", "100.5", std::nullopt, true },
        { "-1", "50", std::nullopt, true },
        { "95,5", "99", std::nullopt, true },
        { "95%", "99", std::nullopt, true },
        { "inf", "100", std::nullopt, true },
        { "nan", "100", std::nullopt, true },
        { "0x10", "100", std::nullopt, true },
        { "1e", "100", std::nullopt, true },
        { ".", "100", std::nullopt, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rateRange(c.min, c.max), c.range) << "'" << c.min << "' '" << c.max << "'";
        EXPECT_EQ(rateInvalid(c.min, c.max), c.invalid) << "'" << c.min << "' '" << c.max << "'";
    }
}

TEST(RangeTexts, BoundsAreWrittenWithADecimalAndReadBack)
{
    EXPECT_EQ(boundText(95.0), "95.0");
    EXPECT_EQ(boundText(99.5), "99.5");
    EXPECT_EQ(boundText(std::nullopt), "");
    for (double bound : { 0.0, 0.0001, 12.345, 100.0 }) {
        const auto range = rateRange(boundText(bound), boundText(100.0));
        ASSERT_TRUE(range.has_value()) << bound;
        EXPECT_EQ(range->first, bound);
    }
}

} // namespace
} // namespace djmax::ui
