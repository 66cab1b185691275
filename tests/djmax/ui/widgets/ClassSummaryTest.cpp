/*
 * Feeds made-up snapshots to the DJ CLASS summary in an offscreen scene and reads back its texts,
 * colours, badge and animation state. The class colours are loaded asynchronously from a resource
 * root given to the engine, so a Main dispatcher has to be installed and the colours awaited
 * before the widget is loaded. The fixture does this with the shipped files for both shades; the
 * last test brings a resource root of its own.
 */
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/FakeResourceRoot.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/widgets/ClassStyleStore.h"
#include "djmax/ui/widgets/DjmaxWidgets.h"
#include "ui/design/FlowPhase.h"
#include "ui/design/Theme.h"

#include "DjmaxScene.h"

#include <QSignalSpy>

#include <memory>

namespace djmax::ui {
namespace {

using namespace testing;

Snapshot snapshotOf(std::int32_t button, std::size_t records, std::optional<std::string> djClass)
{
    Snapshot snapshot;
    snapshot.scores.button = button;
    for (std::size_t i = 0; i < records; ++i) {
        Record record;
        record.title = static_cast<std::int32_t>(i);
        record.pattern = "MX";
        record.djpower = 100.0 + static_cast<double>(i);
        // Every tenth record, starting with the first, is NEW and the rest BASIC, so 100 records
        // give 10 and 90. The field is optional; here it is set on all of them, and a test that
        // needs a gap clears it.
        record.newTab = i % 10 == 0;
        snapshot.scores.records.push_back(record);
    }
    // No value leaves the class out altogether, while a blank name still produces a class with its
    // powers. The widget treats the two differently.
    if (djClass) {
        DjClass result;
        result.djClass = *djClass;
        // Three decimals, so that rounding to two shows: 9876.543 reads as 9876.54 and 12345.678
        // as 12345.68.
        result.djPowerConversion = 9876.543;
        result.djPowerSum = 12345.678;
        snapshot.djClass = result;
    }
    return snapshot;
}

/// Gives the scene's engine `resources` and waits until their DJ CLASS colours have been read.
void readClassColours(OffscreenScene& scene, std::shared_ptr<const ResourceRoot> resources)
{
    // The resources belong to the engine, so each new scene has to be given them again.
    DjmaxWidgets* widgets = DjmaxWidgets::of(scene.engine());
    widgets->setResources(std::move(resources));
    ClassStyleStore* store = widgets->classStyles();
    ASSERT_NE(store, nullptr);
    // Checked before waiting: a signal sent before the spy exists is not recorded, and the wait
    // would run out its 5 seconds.
    if (store->styles() == nullptr) {
        QSignalSpy ready(store, &ClassStyleStore::ready);
        ASSERT_TRUE(ready.wait(5000));
    }
}

class ClassSummaryTest : public ::testing::TestWithParam<Shade> {
protected:
    void SetUp() override
    {
        readClassColours(
            scene, std::make_shared<const DirectoryResourceRoot>(DirectoryResourceRoot::defaultDirectory()));
    }

    void load(const Snapshot& snapshot, const char* count = "null")
    {
        // `count` is pasted into the QML as source text: "null" leaves the counting to the widget,
        // "87" fixes the number. The theme is asked for with reduced motion, which the animation
        // test switches off again.
        ASSERT_TRUE(loadDjmaxWidget(scene,
            (QByteArray("Column { property var snapshot; ClassSummary { objectName: 'summary'; snapshot: "
                        "parent.snapshot; count: ")
                + count + " } }")
                .constData(),
            sceneTheme(GetParam(), true)));
        scene.root()->setProperty("snapshot", QVariant::fromValue(snapshot));
    }
    [[nodiscard]] design::Palette palette() const { return sceneTheme(GetParam()).palette; }

    // Members are destroyed in reverse order, so the scene goes while the dispatcher is still
    // installed.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    OffscreenScene scene;
};

TEST_P(ClassSummaryTest, WithoutAClassItCountsTheRecords)
{
    load(snapshotOf(5, 1234, std::nullopt));
    EXPECT_EQ(textOf(scene, "summaryMode"), QStringLiteral("5B"));
    EXPECT_EQ(textOf(scene, "summaryHeading"), QStringLiteral("暂无 DJ CLASS"));
    EXPECT_EQ(textOf(scene, "summaryRecords"), QStringLiteral("已收录 1234 条成绩"));
    // Without a class these items are not created at all, whereas the badge of a blank class
    // exists and is hidden.
    EXPECT_EQ(itemNamed(scene, "summaryPower"), nullptr);
    EXPECT_EQ(itemNamed(scene, "summaryCount"), nullptr);
}

TEST_P(ClassSummaryTest, AnUpperClassFlowsInTheRainbowWithItsColourAndBadge)
{
    load(snapshotOf(6, 20, std::string("TREND SETTER II")), "87");
    EXPECT_EQ(textOf(scene, "summaryMode"), QStringLiteral("6B"));
    EXPECT_EQ(textOf(scene, "summaryClass"), QStringLiteral("TREND SETTER II"));
    EXPECT_EQ(propertyOf(scene, "summaryClass", "color").value<QColor>(), QColor(0xF0, 0x64, 0x5A));
    EXPECT_EQ(textOf(scene, "summaryPower"), QStringLiteral("9876.54"));
    // Seven colours make the rainbow of an upper class; a lower class has two.
    EXPECT_EQ(propertyOf(scene, "summaryPower", "colors").value<QList<QColor>>().size(), 7);
    EXPECT_EQ(textOf(scene, "summaryContribution"), QStringLiteral("贡献合计 12345.68"));
    // The given count wins over the snapshot, which holds just 20 records.
    EXPECT_EQ(textOf(scene, "summaryCount"), QStringLiteral("87 / 100 条"));
    EXPECT_TRUE(propertyOf(scene, "summaryBadge", "visible").toBool());
    // The file name is the class in lower case without its spaces, followed by the division as a
    // digit: "TREND SETTER II" becomes trendsetter_2.
    EXPECT_EQ(
        propertyOf(scene, "summaryBadge", "source").toUrl().fileName(), QStringLiteral("class_trendsetter_2.png"));
    EXPECT_EQ(bounds(scene, "summaryBadge").size(), QSizeF(64, 64));
    // Reduced motion keeps the rainbow still.
    for (const design::FlowPhase* phase : scene.root()->findChildren<design::FlowPhase*>()) {
        EXPECT_FALSE(phase->running());
    }
}

TEST_P(ClassSummaryTest, UpperClassFlowRunsWhenMotionIsAllowed)
{
    load(snapshotOf(6, 20, std::string("BEAT MAESTRO I")));
    // Changed after loading, so the summary has to follow the theme while it is shown.
    scene.theme()->setReduced(false);
    int running = 0;
    for (const design::FlowPhase* phase : scene.root()->findChildren<design::FlowPhase*>()) {
        running += phase->running() ? 1 : 0;
        EXPECT_EQ(phase->cycleMs(), 8000);
    }
    EXPECT_EQ(running, 1);
}

TEST_P(ClassSummaryTest, ALowerClassHasAStillGradientOfItsColour)
{
    // The name is in lower case on purpose: colour and badge have to be found regardless of case.
    load(snapshotOf(4, 20, std::string("street dj iv")));
    const QList<QColor> colors = propertyOf(scene, "summaryPower", "colors").value<QList<QColor>>();
    ASSERT_EQ(colors.size(), 2);
    EXPECT_EQ(colors[0], QColor(0x4A, 0x8F, 0xE0));
    // The second stop is the first at about 65 percent opacity: 0.65 * 255 rounds to 166.
    EXPECT_EQ(colors[1].alpha(), 166);
    EXPECT_EQ(propertyOf(scene, "summaryBadge", "source").toUrl().fileName(), QStringLiteral("class_streetdj_4.png"));
    for (const design::FlowPhase* phase : scene.root()->findChildren<design::FlowPhase*>()) {
        EXPECT_FALSE(phase->running());
    }
}

TEST_P(ClassSummaryTest, ABlankClassIsUnknownAndMuted)
{
    // Three spaces count as no name, but the class itself is present, so its power is still shown
    // under the "unknown" heading.
    load(snapshotOf(8, 0, std::string("   ")));
    EXPECT_EQ(textOf(scene, "summaryClass"), QStringLiteral("段位未知"));
    EXPECT_EQ(propertyOf(scene, "summaryClass", "color").value<QColor>(), qcolor(palette().muted));
    EXPECT_FALSE(propertyOf(scene, "summaryBadge", "visible").toBool());
    EXPECT_EQ(textOf(scene, "summaryPower"), QStringLiteral("9876.54"));
    // No records and no count given: the board is empty.
    EXPECT_EQ(textOf(scene, "summaryCount"), QStringLiteral("0 / 100 条"));
}

TEST_P(ClassSummaryTest, CountsTheBoardOrReportsMissingGroups)
{
    // 90 BASIC and 10 NEW records: a full BASIC part of 70 and the 10 NEW ones.
    Snapshot snapshot = snapshotOf(5, 100, std::string("PRO DJ IV"));
    load(snapshot);
    EXPECT_EQ(textOf(scene, "summaryCount"), QStringLiteral("80 / 100 条"));
    // Record 37 was a BASIC one. A single record without its group is enough to replace the whole
    // count with the note. The snapshot is handed over again because the QVariant holds a copy,
    // which this change does not reach.
    snapshot.scores.records[37].newTab.reset();
    scene.root()->setProperty("snapshot", QVariant::fromValue(snapshot));
    EXPECT_EQ(textOf(scene, "summaryCount"), QStringLiteral("分组资料缺失"));
}

TEST(ClassSummaryColours, ComeFromTheShippedFilesTheEngineWasGiven)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    OffscreenScene scene;
    auto resources = std::make_shared<FakeResourceRoot>();
    // The one style here has a colour of its own, so finding it in the widget shows that it came
    // from this file. The key carries no division: "PRO DJ IV" is looked up as "PRO DJ".
    resources->put("classes.json", R"({ "styles": { "PRO DJ": { "color": "#12AB34" } } })");
    readClassColours(scene, resources);
    ASSERT_TRUE(loadDjmaxWidget(scene,
        "Column { property var snapshot; ClassSummary { snapshot: parent.snapshot; count: null } }",
        sceneTheme(Shade::Dark)));
    scene.root()->setProperty("snapshot", QVariant::fromValue(snapshotOf(5, 10, std::string("PRO DJ IV"))));

    EXPECT_EQ(propertyOf(scene, "summaryClass", "color").value<QColor>(), QColor(0x12, 0xAB, 0x34));
}

INSTANTIATE_TEST_SUITE_P(Themes, ClassSummaryTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
