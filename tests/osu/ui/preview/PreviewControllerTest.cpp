// The preview page's controller over a real preview state: the input panel's rows, the transport
// and settings texts, the window changes, following the room, and a difficulty handed by a move.
#include "PreviewScreenHarness.h"

#include "osu/preview/PreviewPreferences.h"

#include "osu/online/OsuRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace osu::ui::testing {
namespace {

using testing_support::pumpUntil;

TEST(PreviewController, TheFieldKeepsItsFirst300UnitsAndNeverHalfAPair)
{
    PreviewScreenHarness h;
    const QString long301 = QString(301, QLatin1Char('a'));
    EXPECT_EQ(h.controller->setInput(long301).size(), 300);
    EXPECT_EQ(h.state().input().value(), std::string(300, 'a'));
    const QString withPair = QString(299, QLatin1Char('a')) + QString::fromUtf8("😀");
    EXPECT_EQ(h.controller->setInput(withPair), QString(299, QLatin1Char('a')));
    h.controller->clearInput();
    EXPECT_EQ(h.state().input().value(), "");
}

TEST(PreviewController, ABidDownloadsTheSetThatHoldsIt)
{
    PreviewScreenHarness h;
    h.storage->addBeatmap(4094064, 1869933);
    h.storage->answer(preview::PreviewSource::Sayobot, preview::PreviewDocument { "谱包 1869933.osz", "/tmp/s.osz" });
    h.controller->setInput(QStringLiteral("4094064"));
    h.controller->submit();
    EXPECT_TRUE(h.controller->busy());
    ASSERT_TRUE(pumpUntil([&] { return !h.state().busy().value(); }));
    h.settle();
    EXPECT_EQ(h.controller->message(), QStringLiteral("已使用Sayobot，谱包可在本机预览"));
    EXPECT_EQ(h.state().setId(), 1869933);
    EXPECT_EQ(h.state().beatmapId().value(), 4094064);
    EXPECT_TRUE(h.keys().contains(QStringLiteral("preview-stage")));
}

TEST(PreviewController, InputsThatNameNothingSayWhatIsWanted)
{
    for (const char* text : { "0", "12345678901", "", "hello" }) {
        PreviewScreenHarness h;
        h.controller->setInput(QString::fromUtf8(text));
        h.controller->submit();
        h.settle();
        EXPECT_FALSE(h.controller->busy()) << text;
        EXPECT_EQ(h.controller->message(), QStringLiteral("请输入谱面链接、谱包链接或数字 bid")) << text;
        EXPECT_TRUE(h.storage->downloads().empty());
    }
}

TEST(PreviewController, TheSourceNamesThePolicyAndStaysWhileADownloadRuns)
{
    PreviewScreenHarness h;
    h.controller->chooseSource(QStringLiteral("Sayobot"));
    h.settle();
    EXPECT_EQ(h.controller->source(), QStringLiteral("Sayobot"));
    EXPECT_EQ(h.controller->policyNote(), QStringLiteral("只从 Sayobot 下载 · 优先用本机缓存 · 镜像不发送 osu! 凭据"));

    h.storage->hold();
    h.storage->answer(preview::PreviewSource::Sayobot, preview::PreviewDocument { "谱包 9.osz", "/tmp/9.osz" });
    h.controller->setInput(QStringLiteral("https://osu.ppy.sh/beatmapsets/9"));
    h.controller->submit();
    h.controller->chooseSource(QStringLiteral("Nerinyan"));
    EXPECT_EQ(h.controller->source(), QStringLiteral("Sayobot"));
    h.controller->cancel();
    h.storage->open();
    EXPECT_FALSE(h.controller->busy());
    ASSERT_TRUE(pumpUntil([&] { return h.state().runningJobs() == 0; }));
}

TEST(PreviewController, TheOfficialPageOpensInTheBrowserOrSaysItCannot)
{
    PreviewScreenHarness h;
    h.controller->setInput(QStringLiteral("https://osu.ppy.sh/beatmapsets/1234"));
    h.controller->openOfficial();
    h.controller->setInput({});
    h.controller->openOfficial();
    EXPECT_EQ(h.links.opened,
        (std::vector<std::string> { "https://osu.ppy.sh/beatmapsets/1234", "https://osu.ppy.sh/beatmapsets" }));
    EXPECT_EQ(h.controller->message(), QString());
    h.links.fails = true;
    h.controller->openOfficial();
    EXPECT_EQ(h.controller->message(), QStringLiteral("无法打开浏览器"));
}

TEST(PreviewController, ImportsWithoutAFileChooserSaySo)
{
    PreviewScreenHarness h;
    h.controller->importMaps();
    EXPECT_EQ(h.controller->message(), QStringLiteral("无法打开文件选择器"));
}

TEST(PreviewController, ThePositionWaitsForTheLoadAndFollowsTheThumb)
{
    PreviewScreenHarness h;
    EXPECT_EQ(h.controller->positionLine(), QStringLiteral("正在准备谱面…"));
    h.loadSet();
    h.state().receive(
        R"({"type":"time","time":65000,"playing":true,"scene":)" + std::to_string(h.state().scene().value()) + "}");
    EXPECT_EQ(h.controller->positionLine(), QStringLiteral("1:05 / 3:20"));
    EXPECT_EQ(h.controller->timeLine(), QStringLiteral("1:05 / 3:20"));
    EXPECT_EQ(h.controller->positionText(59'999), QStringLiteral("0:59 / 3:20"));
    EXPECT_EQ(h.controller->seekEnd(), 200000.0);
    h.controller->seek(250000);
    ASSERT_EQ(h.commands.size(), 1u);
    EXPECT_EQ(h.commands[0],
        R"({"action":"seek","scene":)" + std::to_string(h.state().scene().value()) + R"(,"value":200000.0})");
    EXPECT_EQ(h.state().time().value(), 65000.0F) << "only the page's next report moves the time";
}

TEST(PreviewController, ARateChangeInFlightSaysWhatIsComingAndTheSwitchKeepsItsRate)
{
    PreviewScreenHarness h;
    h.loadSet();
    h.controller->commitRate(1.5);
    EXPECT_TRUE(h.controller->ratePending());
    EXPECT_EQ(h.controller->rateStatus(), QStringLiteral("正在准备 1.5x，当前仍为 1.0x"));
    EXPECT_DOUBLE_EQ(h.controller->rateDraft(), 1.5);
    EXPECT_FALSE(h.controller->rateFailed());
    h.controller->changePitch(true);
    ASSERT_EQ(h.commands.size(), 2u);
    EXPECT_NE(h.commands[1].find(R"("value":1.5,"pitch":true)"), std::string::npos) << h.commands[1];
    EXPECT_TRUE(h.controller->effectivePitch());
    h.controller->choosePreset(0);
    EXPECT_NE(h.commands.back().find(R"("value":0.75,"pitch":false)"), std::string::npos) << h.commands.back();
}

TEST(PreviewController, TheSpeedFieldFiltersAndOnlyAValidSpeedApplies)
{
    PreviewScreenHarness h;
    EXPECT_EQ(h.controller->filterScroll(QStringLiteral("a1b2c3")), QStringLiteral("12"));
    EXPECT_FALSE(h.controller->scrollTextValid(QStringLiteral("50")));
    EXPECT_FALSE(h.controller->applyScroll(QStringLiteral("50")));
    h.loadSet();
    EXPECT_FALSE(h.controller->applyScroll(QStringLiteral("50")));
    EXPECT_TRUE(h.commands.empty()) << "nothing is clamped or sent";
    EXPECT_TRUE(h.controller->applyScroll(QStringLiteral("25")));
    EXPECT_EQ(h.controller->scrollSpeed(), 25);
    h.controller->defaultScroll();
    h.controller->defaultScroll();
    EXPECT_EQ(h.commands.size(), 3u) << "默认20 sends even when the speed is already 20";
    h.controller->commitScroll(24.5);
    EXPECT_EQ(h.controller->scrollSpeed(), 25);
}

TEST(PreviewController, TheSettingsAreReadFromTheFileAndKeptThere)
{
    {
        PreviewScreenHarness h(true);
        h.defaults->setBool(preview::kPitchKey, true);
        h.defaults->setInteger(preview::kScrollKey, 33);
        h.controller.reset();
        h.make();
        EXPECT_TRUE(h.state().adjustPitch().value());
        EXPECT_EQ(h.controller->scrollSpeed(), 33);
        h.loadSet();
        h.controller->applyScroll(QStringLiteral("12"));
        EXPECT_TRUE(pumpUntil([&] { return h.defaults->integer(preview::kScrollKey) == 12; }));
    }
}

TEST(PreviewController, WindowChangesWaitForTheLoadAndTheStageTurns)
{
    PreviewScreenHarness h;
    h.controller->enterFullscreen();
    EXPECT_FALSE(h.controller->fullscreen()) << "nothing to show full screen before the load";
    h.loadSet();
    h.controller->enterFullscreen();
    ASSERT_TRUE(pumpUntil([&] { return h.controller->fullscreen(); }));
    EXPECT_NE(h.commands.front().find(R"("action":"snapshot")"), std::string::npos);
    h.controller->turn(false);
    ASSERT_TRUE(pumpUntil([&] { return h.controller->portrait(); }));
    h.controller->turn(true);
    ASSERT_TRUE(pumpUntil([&] { return !h.controller->portrait(); }));
    h.controller->turn(false);
    ASSERT_TRUE(pumpUntil([&] { return h.controller->portrait(); }));
    h.controller->leaveFullscreen();
    ASSERT_TRUE(pumpUntil([&] { return !h.controller->fullscreen(); }));
    EXPECT_FALSE(h.controller->portrait()) << "the stage stands 16:9 again";
}

TEST(PreviewController, TheRoomHearsOfTheFullscreenStageAndItsBackLeavesIt)
{
    PreviewScreenHarness h;
    h.loadSet();
    h.controller->enterFullscreen();
    ASSERT_TRUE(pumpUntil([&] { return h.stage.shown(); }));
    EXPECT_TRUE(h.controller->fullscreen());
    h.stage.leave();
    ASSERT_TRUE(pumpUntil([&] { return !h.controller->fullscreen(); }));
    EXPECT_TRUE(pumpUntil([&] { return !h.stage.shown(); }));
}

TEST(PreviewController, AnotherRouteLeavesFullscreenAndPausesThePage)
{
    PreviewScreenHarness h;
    h.loadSet();
    h.state().setFullscreen(true);
    h.view.go(QStringLiteral("about"));
    EXPECT_FALSE(h.controller->fullscreen());
    ASSERT_FALSE(h.commands.empty());
    EXPECT_EQ(h.commands.back(), R"({"action":"pause","scene":)" + std::to_string(h.state().scene().value()) + "}");
}

TEST(PreviewController, AMoveToThePreviewHandingADifficultyAimsAtIt)
{
    PreviewScreenHarness h;
    h.view.go(QStringLiteral("score-detail"));
    online::OsuMap map;
    map.id = 4094064;
    map.setId = 1869933;
    map.title = "Song";
    map.version = "Hard";
    h.view.go(QStringLiteral("preview"), PreviewController::previewArguments(map));
    h.settle();
    EXPECT_EQ(h.controller->targetNote(), QStringLiteral("目标难度：Song [Hard]"));
    EXPECT_EQ(h.controller->input(), QStringLiteral("https://osu.ppy.sh/beatmapsets/1869933"));
    EXPECT_EQ(h.controller->message(), QStringLiteral("点击下载谱包或导入本地文件，即可预览此难度"));
    EXPECT_EQ(h.state().beatmapId().value(), 4094064);

    map.setId.reset();
    h.controller->previewMap(map);
    EXPECT_EQ(h.controller->input(), QStringLiteral("4094064"));
}

TEST(PreviewController, WhatTheUserChoseComesBackWithTheNextRoom)
{
    PreviewScreenHarness h;
    const preview::PreviewDocument skin { "Argon.osk", "/cache/osu-preview/1.osk" };
    const preview::PreviewDocument set { "谱包 5.osz", "/cache/osu-preview/set-5.osz" };
    h.state().applyDocument(skin, true, std::nullopt);
    h.state().applyDocument(set, false, 5);
    h.controller->setInput(QStringLiteral("https://osu.ppy.sh/beatmapsets/5"));
    h.controller->chooseSource(QStringLiteral("Nerinyan"));
    h.settle();

    h.controller.reset();
    h.make();
    h.settle();
    EXPECT_EQ(h.state().skin().value(), skin);
    EXPECT_EQ(h.state().document().value(), set);
    EXPECT_EQ(h.state().setId(), 5);
    EXPECT_EQ(h.controller->input(), QStringLiteral("https://osu.ppy.sh/beatmapsets/5"));
    EXPECT_EQ(h.controller->source(), QStringLiteral("Nerinyan"));
    EXPECT_TRUE(h.storage->discarded().empty());
}

TEST(PreviewController, TheSetPageItFillsInOfTheConfiguredSiteIsDownloaded)
{
    PreviewScreenHarness h;
    h.siteOrigin = "https://127.0.0.1:8443";
    h.make();
    h.storage->addCached(900, preview::PreviewDocument { "谱包 900.osz", "/tmp/set-900.osz" });
    online::OsuMap map;
    map.id = 1001;
    map.setId = 900;
    map.title = "Song";
    map.version = "4K";
    h.controller->previewMap(map);
    ASSERT_EQ(h.controller->input(), QStringLiteral("https://127.0.0.1:8443/beatmapsets/900"));
    h.controller->submit();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return h.state().document().value().has_value(); }))
        << h.state().message().value().value_or("");
    EXPECT_EQ(h.state().setId(), 900);
}

} // namespace
} // namespace osu::ui::testing
