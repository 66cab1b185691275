/*
 * Tests the radar chart from the inside out: the functions that compute radius, label boxes and
 * value fractions, the table of axis colours and names, and then the QML widget in an offscreen
 * window. The first two run over tables of cases, the widget tests once per shade. Widget tests
 * take their chart from the shared fixture, hand it in through properties and let the scene settle
 * before they read positions or the opened sheet.
 */
#include "djmax/data/Shared.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/ui/widgets/ChartRadarGeometry.h"
#include "djmax/ui/widgets/RadarAxisStyle.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/qt/QuickFind.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/SheetReading.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <cstdint>
#include <string>

namespace djmax::ui {
namespace {

using namespace design::testing;
using testing_support::DjmaxFixture;

/// A song of the fixture with feature data for its 6B HD chart, and that chart's values.
const Song* featuredSong(const DjmaxFixture& fixture)
{
    // Takes the first match in catalogue order. A missing chart and a chart without values are
    // both passed over. The pointer leads into the fixture's catalogue, so it is valid as long as
    // the fixture is; null means no song qualifies, which callers assert against.
    for (const Song& song : fixture.catalog.songs) {
        const RadarChart* chart = fixture.radar.chart(song, 6, "HD");
        if (chart != nullptr && !chart->values.empty()) {
            return &song;
        }
    }
    return nullptr;
}

/// The text of `objectName` anywhere in the window, popups included.
QString windowText(const OffscreenScene& scene, const char* objectName)
{
    // The search starts at the window's content item and not at the scene's root, since Qt Quick
    // places popups in an overlay outside the loaded item. A missing item yields a null string, so
    // a comparison fails instead of crashing.
    const QQuickItem* item
        = testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(objectName));
    return item == nullptr ? QString() : item->property("text").toString();
}

struct ChartCase {
    double width;
    double radius;
};

class ChartRadarGeometryTest : public ::testing::TestWithParam<ChartCase> { };

TEST_P(ChartRadarGeometryTest, RadiusAndLabels)
{
    const ChartCase& c = GetParam();
    EXPECT_DOUBLE_EQ(chartRadarRadius(c.width), c.radius);
    // The top label sits 32 dp beyond the outer ring, centred on the axis.
    const RadarPoint top = chartRadarLabel(c.width, 0, 9, 1.0);
    // The label box is 72 by 48 dp, hence the offsets 36 and 24 from its centre, and floor(v +
    // 0.5) rounds to whole units. Axis 0 points straight up, so x does not depend on the radius.
    // For a width of 300, x = 150 - 36 = 114 and y = 140 - 82 - 32 - 24 = 2.
    EXPECT_NEAR(top.x, std::floor(c.width / 2.0 - 36.0 + 0.5), 1e-9);
    EXPECT_NEAR(top.y, std::floor(140.0 - c.radius - 32.0 - 24.0 + 0.5), 1e-9);
}

// The radius is width / 2 - 32 - 36, held between 35 and 110. 300 gives 150 - 68 = 82; 400 would
// give 132 and is cut to 110; 200 would give 32 and 100 would give -18, and both are raised to 35.
INSTANTIATE_TEST_SUITE_P(Widths, ChartRadarGeometryTest,
    ::testing::Values(
        ChartCase { 200, 35.0 }, ChartCase { 300, 82.0 }, ChartCase { 400, 110.0 }, ChartCase { 100, 35.0 }));

TEST(ChartRadarGeometryTest, HorizontalLabelsOfFourButtonsTouchTheBoxEdges)
{
    // Between the limits R + 32 + 36 is half the width.
    EXPECT_NEAR(chartRadarLabel(300, 6, 8, 1.0).x, 0.0, 1e-9);
    // Of 8 axes, 2 points right and 6 points left. On the right the label's centre is 150 + 82 +
    // 32 = 264, so the box runs from 228 to 300, exactly the chart's edge.
    EXPECT_NEAR(chartRadarLabel(300, 2, 8, 1.0).x + 72.0, 300.0, 1e-9);
    // With R = 110 the top label's box begins 26 dp above the chart box.
    EXPECT_NEAR(chartRadarLabel(400, 0, 8, 1.0).y, -26.0, 1e-9);
    // These points fit value / 3 with a lower limit of 0.14: a value of 0 keeps a small distance
    // from the centre instead of collapsing into it, and 3 reaches the outer ring.
    EXPECT_DOUBLE_EQ(chartRadarFraction(0.0), 0.14);
    EXPECT_DOUBLE_EQ(chartRadarFraction(1.0), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(chartRadarFraction(3.0), 1.0);
}

// An axis key as the data spells it, its ARGB colour on the dark and on the light theme, and the
// label shown for it.
struct AxisCase {
    const char* key;
    std::uint32_t dark;
    std::uint32_t light;
    const char* label;
};

class RadarAxisStyleTest : public ::testing::TestWithParam<AxisCase> { };

TEST_P(RadarAxisStyleTest, ColoursAndLabels)
{
    const AxisCase& c = GetParam();
    EXPECT_EQ(radarAxisColor(c.key, true), c.dark);
    EXPECT_EQ(radarAxisColor(c.key, false), c.light);
    EXPECT_EQ(radarAxisLabel(c.key), c.label);
}

// Keys are matched character by character: "레이저 / 가변" with spaces is known, while "레이저/가변" without
// them is not. An unknown key gets the grey pair and its own text as label, as "X" shows.
INSTANTIATE_TEST_SUITE_P(Axes, RadarAxisStyleTest,
    ::testing::Values(AxisCase { "연타", 0xFF3FD8FF, 0xFF00799E, "连打" },
        AxisCase { "따닥", 0xFF3FE8C4, 0xFF007F6A, "子弹" },
        AxisCase { "능지/사이드", 0xFF7AA2FF, 0xFF2F5BD3, "读谱／侧键" },
        AxisCase { "레이저 / 가변", 0xFF7AA2FF, 0xFF2F5BD3, "激光／换手" },
        AxisCase { "겹계/데님", 0xFFFF70D6, 0xFFB81F92, "叠阶／Denim" },
        AxisCase { "드르륵", 0xFFFFE14D, 0xFF876B00, "楼梯" },
        AxisCase { "레이저/가변", 0xFFADB9CF, 0xFF50627C, "레이저/가변" },
        AxisCase { "X", 0xFFADB9CF, 0xFF50627C, "X" }));

class ChartRadarQmlTest : public ::testing::TestWithParam<Shade> { };

TEST_P(ChartRadarQmlTest, LabelsOpenTheSheetOfTheirAxis)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const Song* song = featuredSong(fixture);
    ASSERT_NE(song, nullptr);
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, R"(import Scorvane.Djmax.Widgets
        Item {
            property var radarData
            property var song
            ChartRadar { objectName: "radar"; width: 332; radarData: parent.radarData; song: parent.song; button: 6; pattern: "HD" }
        })",
        sceneTheme(GetParam()), { 360, 500 }));
    // The data goes in through the root's properties, to which the chart is bound, because the QML
    // text cannot carry C++ values itself.
    scene.root()->setProperty("radarData", QVariant::fromValue(Shared<RadarData>(fixture.radar)));
    scene.root()->setProperty("song", QVariant::fromValue(*song));
    settle(scene);
    EXPECT_FALSE(itemNamed(scene, "chart-radar-empty")->isVisible());
    EXPECT_EQ(itemsNamed(scene, "chart-radar-canvas").size(), 1);
    // 6B has 9 axes; the top label sits 32 dp beyond the outer ring (R = 82 in the 300 dp box).
    ASSERT_NE(itemNamed(scene, "chart-radar-label:8"), nullptr);
    EXPECT_EQ(itemNamed(scene, "chart-radar-label:9"), nullptr);
    const QQuickItem* top = itemNamed(scene, "chart-radar-label:0");
    // The widget is 332 dp wide and its chart box 300, so the centre is 150 and the expected
    // corner is (114, 2) within the box.
    EXPECT_DOUBLE_EQ(top->x(), 150.0 - 36.0);
    EXPECT_DOUBLE_EQ(top->y(), 140.0 - 82.0 - 32.0 - 24.0);
    // Each label reads its axis's name over its value, neither cut short.
    for (int axis = 0; axis < 9; ++axis) {
        const QQuickItem* label = itemNamed(scene, ("chart-radar-label:" + std::to_string(axis)).c_str());
        const auto* text = label->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->property("lineCount").toInt(), 2) << axis;
        EXPECT_FALSE(text->property("truncated").toBool()) << axis;
    }

    QQuickItem* radar = itemNamed(scene, "radar");
    // Setting the property stands in for a tap on the label; the sheet opens for that axis index.
    radar->setProperty("openAxis", 1);
    settle(scene);
    // An axis missing from the chart's values is expected to read as 0 in the sheet.
    const int value = fixture.radar.chart(*song, 6, "HD")->values.find(std::string(radarAxes(6)[1])) != nullptr
        ? *fixture.radar.chart(*song, 6, "HD")->values.find(std::string(radarAxes(6)[1]))
        : 0;
    // The sheet is a popup, a QObject but no visual item, so it is looked up among the object
    // children.
    EXPECT_TRUE(radar->findChild<QObject*>(QStringLiteral("chart-radar-sheet"))->property("opened").toBool());
    EXPECT_EQ(windowText(scene, "chart-radar-sheet-current"), QStringLiteral("当前值：%1／3 · 6B HD").arg(value));

    // Another difficulty closes the sheet.
    radar->setProperty("pattern", QStringLiteral("NM"));
    // Read without settling: the change of pattern resets the axis at once, and -1 stands for no
    // open sheet.
    EXPECT_EQ(radar->property("openAxis").toInt(), -1);
}

TEST_P(ChartRadarQmlTest, AChartWithoutFeaturesShowsTheNote)
{
    OffscreenScene scene;
    // Neither radar data nor a song is set, so the widget has to cope with both being absent: the
    // note shows, the footer says there is no snapshot, and no labels are created.
    ASSERT_TRUE(loadWidget(scene, R"(import Scorvane.Djmax.Widgets
        ChartRadar { width: 300; button: 4; pattern: "SC" })",
        sceneTheme(GetParam()), { 360, 400 }));
    settle(scene);
    EXPECT_TRUE(itemNamed(scene, "chart-radar-empty")->isVisible());
    EXPECT_EQ(textOf(scene, "chart-radar-footer"), QStringLiteral("Hangibot · 暂无快照"));
    EXPECT_EQ(itemNamed(scene, "chart-radar-label:0"), nullptr);
}

TEST_P(ChartRadarQmlTest, TheSheetReadsWellOnThePagesTheme)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const Song* song = featuredSong(fixture);
    ASSERT_NE(song, nullptr);
    OffscreenScene chart;
    // The scene is loaded in the opposite shade and the root gets the tested palette afterwards. A
    // sheet that kept the first colours, or took them from elsewhere, would then mix the two
    // shades and fail the reading.
    const design::Palette other = sceneTheme(GetParam() == Shade::Dark ? Shade::Light : Shade::Dark).palette;
    ASSERT_TRUE(loadWidget(chart, R"(import Scorvane.Djmax.Widgets
        Item {
            property var radarData
            property var song
            ChartRadar { objectName: "radar"; width: 400; radarData: parent.radarData; song: parent.song; button: 6; pattern: "HD" }
        })",
        SceneTheme { other, true }, { 420, 800 }));
    design::Theme::of(chart.root())->setPalette(design::ThemePalette(sceneTheme(GetParam()).palette));
    chart.root()->setProperty("radarData", QVariant::fromValue(Shared<RadarData>(fixture.radar)));
    chart.root()->setProperty("song", QVariant::fromValue(*song));
    settle(chart);
    itemNamed(chart, "radar")->setProperty("openAxis", 2);
    settle(chart);
    QObject* sheet = chart.root()->findChild<QObject*>(QStringLiteral("chart-radar-sheet"));
    ASSERT_NE(sheet, nullptr);
    const design::testing::SheetReading reading = readSheet(chart, sheet);
    // The minimum number of texts keeps the next check from passing on a reading that found
    // nothing.
    EXPECT_GE(reading.texts.size(), 6u);
    EXPECT_EQ(reading.below(4.5), "");
}

INSTANTIATE_TEST_SUITE_P(Shades, ChartRadarQmlTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
