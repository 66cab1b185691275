/*
 * Checks how epoch milliseconds become local date texts in a full, a month-day-time and a
 * month-day form. Cases choose a zone through TZ and then format fixed instants, so the expected
 * texts do not depend on the machine. TZ belongs to the whole process, so the fixture saves it
 * before a test and restores it afterwards.
 */
#include "ui/design/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace design {
namespace {

// The device zone comes from TZ when it names a zone; each test sets its own and puts the
// old one back.
class DateTimeText : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ")) {
            // Copied, because a later setenv may invalidate the pointer that getenv returned.
            saved_ = zone;
        }
    }
    void TearDown() override
    {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // An unset TZ differs from an empty one, so its absence is kept as nullopt and
            // restored by unsetting.
            unsetenv("TZ");
        }
    }
    static void useZone(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> saved_;
};

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDayMillis = 24 * 60 * kMinute;

TEST_F(DateTimeText, WritesTheEpochInUtcPlus8)
{
    useZone("Asia/Shanghai");
    EXPECT_EQ(formatDateTime(0), "1970-01-01 08:00");
    EXPECT_EQ(formatMonthDayTime(0), "01-01 08:00");
    EXPECT_EQ(formatMonthDay(0), "01-01");
}

TEST_F(DateTimeText, SplitsNegativeMillisecondsByFloor)
{
    useZone("UTC");
    // −1 ms floors to minute −1, which is 23:59 of the day before; rounding towards zero would
    // give 00:00 of 1970-01-01, as for +1.
    EXPECT_EQ(formatDateTime(-1), "1969-12-31 23:59");
    EXPECT_EQ(formatDateTime(1), "1970-01-01 00:00");
}

TEST_F(DateTimeText, DropsSecondsAndPadsEveryField)
{
    useZone("UTC");
    struct Case {
        std::int64_t millis;
        const char* dateTime;
        const char* monthDayTime;
    };
    // 2024-03-05 is day 19787; 2024-01-09 day 19731.
    for (const Case& c :
        { Case { 19787 * kDayMillis + 7 * 60 * kMinute + 4 * kMinute + 59'999, "2024-03-05 07:04", "03-05 07:04" },
            Case { 19787 * kDayMillis, "2024-03-05 00:00", "03-05 00:00" },
            Case { 19788 * kDayMillis - 1, "2024-03-05 23:59", "03-05 23:59" },
            Case { 19731 * kDayMillis + 5 * 60 * kMinute + 7 * kMinute, "2024-01-09 05:07", "01-09 05:07" } }) {
        EXPECT_EQ(formatDateTime(c.millis), c.dateTime);
        EXPECT_EQ(formatMonthDayTime(c.millis), c.monthDayTime);
    }
}

TEST_F(DateTimeText, FollowsAChangeOfTheDeviceZone)
{
    useZone("UTC");
    // Formatted before the switch, so a zone remembered from this call would show in the later
    // result.
    const std::string before = formatMonthDayTime(0);
    useZone("Asia/Seoul");
    EXPECT_EQ(before, "01-01 00:00");
    EXPECT_EQ(formatMonthDayTime(0), "01-01 09:00");
}

TEST_F(DateTimeText, WritesFarYearsInTheExpandedIsoForm)
{
    useZone("UTC");
    // 10000-01-01 is day 2932897; 0000-01-01 day −719528.
    EXPECT_EQ(formatDateTime(2932897 * kDayMillis), "+10000-01-01 00:00");
    EXPECT_EQ(formatMonthDayTime(2932897 * kDayMillis), "01-01 00:00");
    EXPECT_EQ(formatDateTime(-719528 * kDayMillis), "0000-01-01 00:00");
    // One day before year 0, which itself is written without a sign.
    EXPECT_EQ(formatDateTime(-719529 * kDayMillis), "-0001-12-31 00:00");
}

} // namespace
} // namespace design
