#include "ToolboxHarness.h"

#include "osu/ui/card/AnalysisItems.h"
#include "osu/ui/toolbox/ToolboxItems.h"

#include "osu/engine/AnalysisException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace osu::ui::testing {
namespace {

using testing_support::maniaChart;
using testing_support::pumpUntil;

const QString INPUT = QStringLiteral("osu-input");
const QString OPTIONS = QStringLiteral("osu-options");
const QString ERROR = QStringLiteral("osu-error");
const QString DIFFS = QStringLiteral("osu-diffs");
const QString INTRO = QStringLiteral("osu-intro");
const QString LOADING = QStringLiteral("osu-loading");
// The result card of an answer without a curve.
const QStringList CARD { QStringLiteral("osu-hero"), QStringLiteral("osu-patterns"), QStringLiteral("osu-etterna"),
    QStringLiteral("osu-footer") };

TEST(ToolboxInput, KeepsAt300UnitsAndNeverHalfAnEmoji)
{
    ToolboxHarness harness;
    const QString pasted(500, QLatin1Char('7'));
    EXPECT_EQ(harness.controller->setInput(pasted).size(), 300);
    EXPECT_EQ(harness.toolbox->input().value(), std::string(300, '7'));

    // The emoji's two units would stand at 300 and 301: it goes whole.
    const QString emoji = QString(299, QLatin1Char('a')) + QString::fromUtf8("😀") + QStringLiteral("tail");
    const QString kept = harness.controller->setInput(emoji);
    EXPECT_EQ(kept, QString(299, QLatin1Char('a')));
    EXPECT_EQ(harness.toolbox->input().value(), std::string(299, 'a'));
    harness.controller->clearInput();
    EXPECT_EQ(harness.toolbox->input().value(), "");
}

TEST(ToolboxPage, StartsOnTheIntroAndTheExampleReplacesTheField)
{
    ToolboxHarness harness;
    ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, INTRO })));
    harness.controller->setInput(QStringLiteral("something typed"));
    harness.controller->runExample();
    EXPECT_EQ(harness.toolbox->input().value(), "4094064");
    ASSERT_TRUE(harness.idle());
    EXPECT_EQ(harness.source->requested(), std::vector<std::int64_t> { 4094064 });
}

TEST(ToolboxPage, UnreadableInputFailsWithoutARetry)
{
    const std::vector<std::pair<QString, std::string>> cases {
        { QString(), "请输入谱面 bid 或谱面链接" },
        { QStringLiteral("hello"), "无法识别 · 请输入数字 bid 或 osu! 谱面链接" },
    };
    for (const auto& [input, message] : cases) {
        ToolboxHarness harness;
        harness.controller->setInput(input);
        harness.controller->submit();
        ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, ERROR, INTRO }))) << message;
        EXPECT_EQ(harness.payload(ERROR).value(QStringLiteral("message")).toString().toStdString(), message);
        EXPECT_FALSE(harness.payload(ERROR).value(QStringLiteral("retry")).toBool());
        harness.controller->dismissError();
        EXPECT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, INTRO })));
    }
}

TEST(ToolboxPage, OneDifficultyWithoutAResultShowsTheIntroAndAFailedAnalysisRetriedWorks)
{
    ToolboxHarness harness;
    harness.analyser->failWith(std::make_exception_ptr(engine::AnalysisException("分析超时，请重试")));
    harness.controller->setInput(QStringLiteral("1001"));
    harness.controller->submit();
    ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, ERROR, INTRO })));
    EXPECT_TRUE(harness.payload(ERROR).value(QStringLiteral("retry")).toBool());
    EXPECT_EQ(harness.toolbox->difficulties().value().size(), 1U);

    harness.analyser->failWith(nullptr);
    harness.controller->retry();
    EXPECT_TRUE(harness.showsKeys(page(QStringList { INPUT, OPTIONS } + CARD)));
}

TEST(ToolboxPage, AWorkingToolShowsTheLoadingCardWithItsStage)
{
    ToolboxHarness harness;
    harness.analyser->hold();
    harness.controller->setInput(QStringLiteral("1001"));
    harness.controller->submit();
    ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, LOADING })));
    ASSERT_TRUE(pumpUntil([&] { return harness.analyser->waiting() == 1; }));
    ASSERT_TRUE(pumpUntil(
        [&] { return harness.controller->items()->items().at(3).payload.toString() == QStringLiteral("正在分析…"); }));
    EXPECT_TRUE(harness.payload(INPUT).value(QStringLiteral("busy")).toBool());
    harness.analyser->open();
    EXPECT_TRUE(harness.showsKeys(page(QStringList { INPUT, OPTIONS } + CARD)));
}

TEST(ToolboxPage, AnImportedSetListsItsManiaDifficultiesAndAnalysesTheOnePicked)
{
    ToolboxHarness harness;
    testing_support::ChartPlan taiko = maniaChart(4, "Drums");
    taiko.mode = 1;
    const std::string path = harness.writeSet("Two Keys.osz", { maniaChart(7, "Seven"), taiko, maniaChart(4, "Four") });
    harness.picker->picked(QString::fromStdString(path));
    ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, DIFFS })));
    const QVariantMap diffs = harness.payload(DIFFS);
    EXPECT_EQ(diffs.value(QStringLiteral("title")).toString(), QStringLiteral("选择难度"));
    EXPECT_EQ(diffs.value(QStringLiteral("note")).toString(), QStringLiteral("Two Keys.osz · 2 个 mania 难度"));
    const QVariantList rows = diffs.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("badge")).toString(), QStringLiteral("4K"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("badge")).toString(), QStringLiteral("7K"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("mapper")).toString(), QStringLiteral("谱师 scorvane"));
    EXPECT_TRUE(harness.controller->difficultiesOpen());
    EXPECT_EQ(harness.analyser->calls(), 0U);

    harness.controller->selectDifficulty(5);
    harness.controller->selectDifficulty(-1);
    EXPECT_EQ(harness.toolbox->selected().value(), -1);
    harness.controller->selectDifficulty(1);
    EXPECT_FALSE(harness.controller->difficultiesOpen());
    ASSERT_TRUE(harness.showsKeys(page(QStringList { INPUT, OPTIONS, DIFFS } + CARD)));
    EXPECT_EQ(harness.analyser->calls(), 1U);
    EXPECT_EQ(harness.toolbox->result().value()->meta.keys, 7);
    EXPECT_EQ(harness.payload(DIFFS).value(QStringLiteral("title")).toString(), QStringLiteral("当前难度 · 7K Seven"));
    // The import succeeded, so its copy is gone; the user's file stays.
    EXPECT_TRUE(std::filesystem::is_empty(harness.folder));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(ToolboxPage, AnOptionChangeRunsTheChosenDifficultyAgainOnlyWhenItChangesSomething)
{
    ToolboxHarness harness;
    harness.controller->choose(QStringLiteral("rate"), 1.25);
    EXPECT_EQ(harness.toolbox->options().value().speedRate, 1.25) << "stored without a difficulty";
    EXPECT_EQ(harness.analyser->calls(), 0U);

    harness.controller->setInput(QStringLiteral("1001"));
    harness.controller->submit();
    ASSERT_TRUE(pumpUntil([&] { return harness.analyser->calls() == 1 && !harness.toolbox->isBusy(); }));
    harness.controller->choose(QStringLiteral("rate"), 1.25);
    harness.controller->choose(QStringLiteral("od"), QStringLiteral("XX"));
    harness.controller->commitRate(1.2520000000000001);
    EXPECT_EQ(harness.analyser->calls(), 1U) << "nothing that normalises to the same options runs";

    harness.controller->commitRate(1.125);
    ASSERT_TRUE(pumpUntil([&] { return harness.analyser->calls() == 2 && !harness.toolbox->isBusy(); }));
    EXPECT_EQ(harness.analyser->optionsSeen().back().speedRate, 1.13);
    harness.controller->resetOptions();
    ASSERT_TRUE(pumpUntil([&] { return harness.analyser->calls() == 3 && !harness.toolbox->isBusy(); }));
    EXPECT_EQ(harness.analyser->optionsSeen().back(), engine::AnalysisOptions {});
}

TEST(ToolboxPage, WhatNoReadingCanChangeOffersNoRetryAndItsCopyGoes)
{
    ToolboxHarness harness;
    const std::string folder = harness.folder;
    testing_support::ChartPlan taiko = maniaChart(4, "Drums");
    taiko.mode = 1;
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    const std::string broken = (harness.userDir / "broken.osu").string();
    std::ofstream(broken) << "not a beatmap";
    for (const Case& pick :
        { Case { "a taiko set", harness.writeSet("Drums.osz", { taiko }), "该文件没有 osu!mania 难度" },
            Case { "an invalid file", broken, "不是有效的 .osu / .osz 文件" } }) {
        SCOPED_TRACE(pick.name);
        harness.picker->picked(QString::fromStdString(pick.path));
        ASSERT_TRUE(harness.idle());
        ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, ERROR, INTRO })));
        EXPECT_EQ(harness.payload(ERROR).value(QStringLiteral("message")).toString(), QString::fromUtf8(pick.message));
        EXPECT_FALSE(harness.payload(ERROR).value(QStringLiteral("retry")).toBool());
        EXPECT_FALSE(harness.toolbox->canRetry());
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no retry holds the copy";
    }
}

TEST(ToolboxPage, WithoutAChooserTheImportSaysSoWithoutARetry)
{
    ToolboxHarness harness;
    harness.controller->importFile();
    ASSERT_TRUE(harness.showsKeys(page({ INPUT, OPTIONS, ERROR, INTRO })));
    EXPECT_EQ(harness.payload(ERROR).value(QStringLiteral("message")).toString(), QStringLiteral("无法打开文件选择器"));
    EXPECT_FALSE(harness.payload(ERROR).value(QStringLiteral("retry")).toBool());
}

TEST(ToolboxItems, BuildEachStateInOrder)
{
    const std::vector<BeatmapFile> two { ToolboxHarness::file(maniaChart(4, "A")),
        ToolboxHarness::file(maniaChart(7, "B")) };
    const std::vector<BeatmapFile> one { two.front() };
    struct Case {
        const char* what;
        ToolboxState state;
        QStringList keys;
    };
    ToolboxState busyRead;
    busyRead.stage = engine::ToolStage::Reading;
    ToolboxState failed;
    failed.error = "x";
    failed.difficulties = two;
    ToolboxState picking;
    picking.difficulties = two;
    ToolboxState oneLoaded;
    oneLoaded.difficulties = one;
    oneLoaded.selected = 0;
    ToolboxState result = picking;
    const QList<design::KeyedItem> card = card::analysisItems(engine::Analysis {}, {}, 1, true);
    result.hasResult = true;
    result.resultItems = card;
    result.stage = engine::ToolStage::Analysing;
    const std::vector<Case> cases {
        { "empty", {}, page({ INPUT, OPTIONS, INTRO }) },
        { "one difficulty, no result", oneLoaded, page({ INPUT, OPTIONS, INTRO }) },
        { "reading", busyRead, page({ INPUT, OPTIONS, LOADING }) },
        { "a failure over a set", failed, page({ INPUT, OPTIONS, ERROR, DIFFS }) },
        { "a set to pick from", picking, page({ INPUT, OPTIONS, DIFFS }) },
        { "a result stays while the next runs", result, page(QStringList { INPUT, OPTIONS, DIFFS } + CARD) },
    };
    for (const Case& c : cases) {
        QStringList keys;
        for (const design::KeyedItem& item : toolboxItems(c.state)) {
            keys.append(item.key);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
    }
    EXPECT_EQ(stageText(engine::ToolStage::Downloading, "osu.ppy.sh"), "正在从 osu.ppy.sh 下载谱面…");
    EXPECT_EQ(stageText(engine::ToolStage::Reading, "osu.ppy.sh"), "正在读取谱面文件…");
}

} // namespace
} // namespace osu::ui::testing
