/*
 * Checks how an error text from the page becomes the message shown to the user. The rules are
 * tried in order and the first match wins; a text that no rule matches is kept behind a general
 * prefix, and a missing or blank one gives the general message alone.
 */
#include "osu/engine/EngineErrors.h"

#include <gtest/gtest.h>

namespace osu::engine {
namespace {

class EngineErrorsTest : public ::testing::TestWithParam<std::pair<std::optional<std::string>, std::string>> { };

TEST_P(EngineErrorsTest, MapsThePagesTextByTheFirstRuleThatMatches)
{
    EXPECT_EQ(engineErrorMessage(GetParam().first), GetParam().second);
}

// "Empty beatmap (timeout)" fits two rules and takes the empty one, so their order matters. The
// restart text must match in exact case, unlike the empty and mode texts, and "mode" without
// "mania" is not enough.
INSTANTIATE_TEST_SUITE_P(Texts, EngineErrorsTest,
    ::testing::Values(std::pair(std::optional<std::string>(), std::string("分析失败")),
        std::pair(std::optional<std::string>(""), std::string("分析失败")),
        std::pair(std::optional<std::string>("   "), std::string("分析失败")),
        std::pair(std::optional<std::string>("EMPTY BEATMAP!"), std::string("谱面内容为空")),
        std::pair(std::optional<std::string>("Beatmap MODE is not MANIA"), std::string("不是 osu!mania 谱面")),
        std::pair(std::optional<std::string>("mode"), std::string("分析失败：mode")),
        std::pair(std::optional<std::string>("Request timeout"), std::string("分析超时，请重试")),
        std::pair(std::optional<std::string>("engine restarted"), std::string("分析引擎已重启，请重试")),
        std::pair(std::optional<std::string>("Engine Restarted"), std::string("分析失败：Engine Restarted")),
        std::pair(std::optional<std::string>("Empty beatmap (timeout)"), std::string("谱面内容为空")),
        std::pair(std::optional<std::string>("x(y[z"), std::string("分析失败：x(y[z"))));

TEST(EngineErrorsLongTest, TakesAVeryLongText)
{
    // A million characters must pass through the matching and come back whole, without being cut.
    const std::string longText(1'000'000, 'a');
    EXPECT_EQ(engineErrorMessage(longText), "分析失败：" + longText);
}

} // namespace
} // namespace osu::engine
