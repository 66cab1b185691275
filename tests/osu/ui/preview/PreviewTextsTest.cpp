// The preview screens' texts and small decisions as tables.
#include "osu/ui/preview/PreviewTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace osu::ui {
namespace {

TEST(PreviewTexts, PlaybackTimeIsMinutesAndTwoDigitSecondsWithoutHours)
{
    struct Case {
        float milliseconds;
        const char* text;
    };
    const std::vector<Case> cases {
        { 0, "0:00" },
        { 59'999, "0:59" },
        { 61'000, "1:01" },
        { 65'000, "1:05" },
        { 3'600'000, "60:00" },
        { 6'000'000, "100:00" },
        { -5'000, "0:00" },
        { std::nanf(""), "0:00" },
        { -std::numeric_limits<float>::infinity(), "0:00" },
        { std::numeric_limits<float>::infinity(), "35791394:07" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPlaybackTime(c.milliseconds), c.text) << c.milliseconds;
    }
    EXPECT_EQ(positionLine(true, 65'000, 200'000, 1.0F), "1:05 / 3:20");
    EXPECT_EQ(positionLine(false, 65'000, 200'000, 1.0F), "正在准备谱面…");
    // The times as they pass at the rate: a 6 s song lasts 5 s at 1.19×, 12 s at 0.5×.
    EXPECT_EQ(positionLine(true, 6'000, 6'000, 1.19F), "0:05 / 0:05");
    EXPECT_EQ(positionLine(true, 3'000, 6'000, 0.5F), "0:06 / 0:12");
    EXPECT_EQ(positionLine(true, 65'000, 200'000, 0.0F), "1:05 / 3:20") << "no rate counts as 1×";
    EXPECT_EQ(playedTimes(65'000, 200'000, 1.5F), "0:43 / 2:13");
}

TEST(PreviewTexts, DifficultyChipsNameTheRulesetAndAnUnknownOneReadsAsOsu)
{
    EXPECT_EQ(difficultyChipLabel(3, "4K Hard"), "mania · 4K Hard");
    EXPECT_EQ(difficultyChipLabel(0, "Insane"), "osu! · Insane");
    EXPECT_EQ(difficultyChipLabel(1, "Oni"), "taiko · Oni");
    EXPECT_EQ(difficultyChipLabel(2, "Rain"), "catch · Rain");
    EXPECT_EQ(difficultyChipLabel(7, "X"), "osu! · X");
    EXPECT_EQ(difficultyChipLabel(-1, "X"), "osu! · X");
}

TEST(PreviewTexts, ThePolicyNamesWhereSetsComeFrom)
{
    EXPECT_EQ(downloadPolicyNote(preview::PreviewSource::Auto),
        "自动依次尝试 Sayobot、Nerinyan · 优先用本机缓存 · 镜像不发送 osu! 凭据");
    EXPECT_EQ(downloadPolicyNote(preview::PreviewSource::Sayobot),
        "只从 Sayobot 下载 · 优先用本机缓存 · 镜像不发送 osu! 凭据");
    EXPECT_EQ(downloadPolicyNote(preview::PreviewSource::Nerinyan),
        "只从 Nerinyan 下载 · 优先用本机缓存 · 镜像不发送 osu! 凭据");
}

TEST(PreviewTexts, TheOfficialPageIsTheSetsTheDifficultysOrTheListing)
{
    const std::string origin = "https://osu.ppy.sh";
    EXPECT_EQ(officialPageUrl(origin, ""), origin + "/beatmapsets");
    EXPECT_EQ(officialPageUrl(origin, "hello"), origin + "/beatmapsets");
    EXPECT_EQ(officialPageUrl(origin, "https://osu.ppy.sh/beatmapsets/1234"), origin + "/beatmapsets/1234");
    EXPECT_EQ(officialPageUrl(origin, "https://osu.ppy.sh/beatmapsets/1234#mania/5678"), origin + "/beatmaps/5678");
    EXPECT_EQ(officialPageUrl(origin, "4094064"), origin + "/beatmaps/4094064");
}

TEST(PreviewTexts, TheRateLineShowsTheErrorThenTheChangeInFlightThenThePitchHint)
{
    EXPECT_EQ(
        rateStatus(std::nullopt, true, 1.5F, 1.0F, false), (RateStatus { "正在准备 1.5x，当前仍为 1.0x", false }));
    EXPECT_EQ(rateStatus(std::nullopt, true, std::nullopt, 1.0F, false),
        (RateStatus { "正在准备 1.0x，当前仍为 1.0x", false }));
    EXPECT_EQ(rateStatus(std::string("调速失败"), true, 1.5F, 1.0F, false), (RateStatus { "调速失败", true }));
    EXPECT_EQ(
        rateStatus(std::nullopt, false, std::nullopt, 1.0F, true), (RateStatus { "DC / NC：音调随速度变化", false }));
    EXPECT_EQ(rateStatus(std::nullopt, false, std::nullopt, 1.0F, false),
        (RateStatus { "HT / DT：改变速度，保持音调", false }));
}

TEST(PreviewTexts, TheFullscreenStatusLine)
{
    EXPECT_EQ(fullscreenStatus(1.5F, false, true, 20, false, false), "1.5x · 保持音调 · 流速 20");
    EXPECT_EQ(fullscreenStatus(1.0F, true, false, 20, true, true), "1.0x · 随速变调 · 准备音频…");
    EXPECT_EQ(fullscreenStatus(0.75F, false, false, 20, false, true), "0.75x · 保持音调 · 调速未完成，打开设置重试");
}

TEST(PreviewTexts, TheSpeedFieldKeepsTwoDigitsAndTakesOneToForty)
{
    EXPECT_EQ(filterSpeedText("a1b2c3"), "12");
    EXPECT_EQ(filterSpeedText("５０"), "５０") << "full-width digits are digits";
    EXPECT_EQ(filterSpeedText(""), "");
    struct Case {
        const char* text;
        std::optional<std::int32_t> speed;
    };
    const std::vector<Case> cases {
        { "1", 1 },
        { "40", 40 },
        { "25", 25 },
        { "50", std::nullopt },
        { "0", std::nullopt },
        { "", std::nullopt },
        { "２５", 25 },
        { "４１", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedSpeed(c.text), c.speed) << c.text;
    }
    EXPECT_EQ(roundHalfUp(24.5), 25);
    EXPECT_EQ(roundHalfUp(24.49), 24);
}

TEST(PreviewTexts, ThePresetSelectedFollowsTheConfirmedRateAndPitch)
{
    const auto selected = [](float rate, bool pitch) {
        std::vector<std::string> labels;
        for (const PresetChip& chip : presetChips(rate, pitch)) {
            if (chip.selected) {
                labels.push_back(chip.label);
            }
        }
        return labels;
    };
    EXPECT_EQ(selected(1.5F, true), std::vector<std::string> { "NC" });
    EXPECT_EQ(selected(1.0F, true), std::vector<std::string> { "原速" });
    EXPECT_EQ(selected(1.0F, false), std::vector<std::string> { "原速" });
    EXPECT_EQ(selected(0.754F, false), std::vector<std::string> { "HT" });
    EXPECT_TRUE(selected(0.756F, false).empty());
}

TEST(PreviewTexts, TheBuiltInSkinsAreCreditedToTheAppAlone)
{
    const std::string credit(builtInSkinCredit());
    EXPECT_NE(credit.find("本应用"), std::string::npos);
    for (const char* name : { "作者", "skin by", "Skin by" }) {
        EXPECT_EQ(credit.find(name), std::string::npos) << name;
    }
}

} // namespace
} // namespace osu::ui
