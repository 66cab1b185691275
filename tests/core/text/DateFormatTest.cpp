#include "core/text/DateFormat.h"

#include "core/text/Zone.h"

#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::text::formatEpochMillis;
using core::text::Zone;

const Zone& shanghai()
{
    static const Zone zone = *Zone::named("Asia/Shanghai");
    return zone;
}

const Zone& seoul()
{
    static const Zone zone = *Zone::named("Asia/Seoul");
    return zone;
}

struct FormatCase {
    std::int64_t epochMillis;
    const char* pattern;
    const char* text;
};

class ShanghaiFormat : public ::testing::TestWithParam<FormatCase> { };

TEST_P(ShanghaiFormat, WritesTheShanghaiWallClockWhateverTheDeviceZone)
{
    const ScopedTimeZone device("America/Los_Angeles");
    EXPECT_EQ(formatEpochMillis(GetParam().epochMillis, GetParam().pattern, shanghai(), "zh_CN"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ShanghaiFormat,
    ::testing::Values(FormatCase { 0, "yyyy-MM-dd HH:mm", "1970-01-01 08:00" }, FormatCase { 0, "MM-dd", "01-01" },
        FormatCase { 1'709'310'600'000, "yyyy-MM-dd", "2024-03-02" },
        FormatCase { 1'709'310'600'000, "HH:mm", "00:30" },
        FormatCase { 1'709'310'600'000, "MM-dd HH:mm", "03-02 00:30" },
        FormatCase { 1'709'310'659'999, "yyyy-MM-dd HH:mm", "2024-03-02 00:30" },
        FormatCase { -1, "yyyy-MM-dd HH:mm:ss", "1970-01-01 07:59:59" }));

TEST(DateFormatZones, FormatsInEachZoneGiven)
{
    const std::int64_t instant = 1'709'310'600'000; // 2024-03-01T16:30Z
    EXPECT_EQ(formatEpochMillis(instant, "MM-dd HH:mm", seoul(), "zh_CN"), "03-02 01:30");
    EXPECT_EQ(formatEpochMillis(instant, "MM-dd HH:mm", shanghai(), "zh_CN"), "03-02 00:30");
    EXPECT_EQ(formatEpochMillis(instant, "MM-dd HH:mm", Zone::utc(), "zh_CN"), "03-01 16:30");
    EXPECT_EQ(formatEpochMillis(instant, "MM-dd HH:mm", seoul(), "en_US_POSIX"), "03-02 01:30");
}

TEST(DateFormatZones, FollowsTheDeviceZoneOfTheMoment)
{
    std::string tokyo;
    std::string newYork;
    {
        const ScopedTimeZone device("Asia/Tokyo");
        tokyo = formatEpochMillis(0, "yyyy-MM-dd HH:mm", Zone::device(), "zh_CN");
    }
    {
        const ScopedTimeZone device("America/New_York");
        newYork = formatEpochMillis(0, "yyyy-MM-dd HH:mm", Zone::device(), "zh_CN");
    }
    EXPECT_EQ(tokyo, "1970-01-01 09:00");
    EXPECT_EQ(newYork, "1969-12-31 19:00");
}

TEST(DateFormatThreads, EachThreadFormatsOnItsOwn)
{
    std::vector<std::thread> threads;
    std::vector<int> correct(6, 0);
    for (std::size_t t = 0; t < correct.size(); ++t) {
        threads.emplace_back([&correct, t] {
            const Zone& zone = t % 2 == 0 ? shanghai() : seoul();
            const char* expected = t % 2 == 0 ? "1970-01-01 08:00" : "1970-01-01 09:00";
            for (int i = 0; i < 100; ++i) {
                correct[t] += formatEpochMillis(0, "yyyy-MM-dd HH:mm", zone, "zh_CN") == expected ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(correct, std::vector<int>(6, 100));
}

} // namespace
