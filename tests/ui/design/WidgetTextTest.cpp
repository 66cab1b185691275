/*
 * Checks the design system's small text helpers with plain calls, without a scene or a QML engine.
 * Tables pair messages with the icon or action label they lead to, and the other tests cover
 * cutting a message at a comma and picking a font size.
 */
#include "ui/design/EmptyIcon.h"
#include "ui/design/FitFontSize.h"
#include "ui/design/RefreshMessageText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace design {
namespace {

TEST(EmptyIcon, FollowsTheFirstMatchingWord)
{
    // The deciding word may stand anywhere in the text. A text with no known word, the empty one
    // included, gets the info icon.
    const std::pair<const char*, const char*> cases[] = {
        { "暂无收藏", "filled/favorite_border" },
        { "暂无记录", "filled/leaderboard" },
        { "成绩分组资料不完整", "filled/leaderboard" },
        { "先设置查分玩家", "filled/leaderboard" },
        { "当前条件暂无谱面", "filled/library_music" },
        { "此模式暂无谱面", "filled/library_music" },
        { "曲目资料暂不可用", "filled/library_music" },
        { "暂无曲包资料", "filled/library_music" },
        { "暂无历史", "filled/show_chart" },
        { "暂无候选", "outlined/info" },
        { "", "outlined/info" },
        // The favourites test comes first.
        { "收藏的记录", "filled/favorite_border" },
    };
    for (const auto& [text, icon] : cases) {
        EXPECT_EQ(emptyIcon(text), icon) << text;
    }
}

TEST(RefreshActionLabel, NamesTheSettingsForConfigurationFailures)
{
    // Matching is case-sensitive: "Token 无效" leads to the settings, while "token expired" only
    // offers a retry.
    const std::pair<const char*, const char*> cases[] = {
        { "V-ARCHIVE 找不到该昵称，请核对网站昵称", "核对配置" },
        { "Token 无效", "核对配置" },
        { "请先设置查分玩家", "核对配置" },
        { "凭证已过期", "核对配置" },
        { "请求频繁，请稍后重试", "重试" },
        { "token expired", "重试" },
        { "", "重试" },
        // The whole message counts, also past the comma that the banner cuts at.
        { "刷新失败，请检查 Token", "核对配置" },
    };
    for (const auto& [message, label] : cases) {
        EXPECT_EQ(refreshActionLabel(message), label) << message;
    }
}

TEST(RefreshMessageText, StopsBeforeTheFirstFullWidthComma)
{
    EXPECT_EQ(refreshMessageText("V-ARCHIVE 找不到该昵称，请核对网站昵称"), "V-ARCHIVE 找不到该昵称");
    EXPECT_EQ(refreshMessageText("请求频繁，请稍后重试，谢谢"), "请求频繁");
    // An ASCII comma does not cut the message.
    EXPECT_EQ(refreshMessageText("a, b"), "a, b");
    // With the comma at the very start nothing is left, so the result is empty.
    EXPECT_EQ(refreshMessageText("，开头"), "");
    EXPECT_EQ(refreshMessageText("已刷新"), "已刷新");
}

TEST(FitFontSize, ShrinksOneSizeAtATimeDownToTheSmallest)
{
    int tries = 0;
    // The comma operator counts the call and then accepts the size, so the largest size is taken
    // on the first try.
    EXPECT_EQ(fitFontSize(20, 12, [&](int) { return ++tries, true; }), 20);
    EXPECT_EQ(tries, 1);
    // Sizes 20 down to 16 are refused and 15 is the first to fit.
    EXPECT_EQ(fitFontSize(20, 12, [](int size) { return size <= 15; }), 15);
    // The smallest size is returned even when it does not fit either.
    EXPECT_EQ(fitFontSize(20, 12, [](int) { return false; }), 12);
}

} // namespace
} // namespace design
