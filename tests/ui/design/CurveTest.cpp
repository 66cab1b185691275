/*
 * Feeds lists of points to a curve widget and checks the label, dates, slider, line reveal and
 * marker that result. Points enter through a property of the root; the model then holds the
 * selection and the texts, while the chart holds the reveal and the marker's position. Tests with
 * motion step a manual clock in tens of milliseconds, and those with motion reduced expect the end
 * state at once. The time zone is pinned to UTC for each test, because the texts show local time.
 */
#include "ui/design/CurveChart.h"
#include "ui/design/CurveModel.h"
#include "ui/design/harness/ManualAnimationDriver.h"

#include "ui/design/harness/WidgetScene.h"

#include <QPointF>

#include <cstdlib>

namespace design {
namespace {

using namespace testing;

// 2024-03-05 07:04:09 UTC.
constexpr qint64 kMarch5 = 1709622249000;
constexpr qint64 kDay = 86'400'000;

// One point a day from the fifth of March, each value 1 above the last: `points(6)` runs from 90
// to 95. The x of a point is its time in milliseconds, which a double holds exactly at this size.
QVariantList points(int count, double first = 90)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        list.append(QPointF(static_cast<double>(kMarch5 + i * kDay), first + i));
    }
    return list;
}

class CurveTest : public ::testing::TestWithParam<Shade> {
protected:
    void SetUp() override
    {
        // The value is copied, because the pointer from `getenv` may no longer be valid after
        // `setenv`.
        if (const char* zone = std::getenv("TZ")) {
            savedZone_ = zone;
        }
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override
    {
        // A zone that was not set before is removed again, not left as an empty value, which would
        // mean something else to the time functions.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

    void load(bool reduced, const QVariantList& initial)
    {
        ASSERT_TRUE(loadWidget(scene,
            "Column { property var points: []; Curve { objectName: 'curve'; unit: '%'; points: parent.points } }",
            sceneTheme(GetParam(), reduced)));
        // The widget is loaded with an empty list and gets its points afterwards, so each test
        // goes through the same change handling as a live update.
        scene.root()->setProperty("points", initial);
    }
    [[nodiscard]] CurveChart* chart() const { return qobject_cast<CurveChart*>(itemNamed(scene, "curveChart")); }
    [[nodiscard]] CurveModel* model() const { return scene.root()->findChild<CurveModel*>(); }
    [[nodiscard]] bool shown(const char* objectName) const { return propertyOf(scene, objectName, "visible").toBool(); }

    OffscreenScene scene;

private:
    std::optional<std::string> savedZone_;
};

TEST_P(CurveTest, WithoutPointsOnlyTheEmptyPanelShows)
{
    load(true, {});
    EXPECT_TRUE(shown("curveEmpty"));
    EXPECT_EQ(textOf(scene, "statusText"), QStringLiteral("暂无历史"));
    EXPECT_EQ(propertyOf(scene, "statusIcon", "name").toString(), QStringLiteral("filled/show_chart"));
    // With no data each of these parts is hidden, so no label or slider without meaning is left
    // beside the empty panel.
    for (const char* part : { "curveLabel", "curveChart", "curveFirstDate", "curveSlider", "curveFirstQuery" }) {
        EXPECT_FALSE(shown(part)) << part;
    }
}

TEST_P(CurveTest, OnePointIsTheFirstQuery)
{
    // One point has no range: there is no second date and nothing to slide over, and the reveal is
    // complete from the start.
    load(true, points(1, 98.5));
    EXPECT_FALSE(shown("curveEmpty"));
    EXPECT_EQ(textOf(scene, "curveLabel"), QStringLiteral("3/5 07:04 · 98.50 %"));
    EXPECT_EQ(chart()->property("revealProgress").toReal(), 1);
    EXPECT_EQ(bounds(scene, "curveChart").height(), 140);
    EXPECT_EQ(textOf(scene, "curveFirstDate"), QStringLiteral("2024-03-05"));
    EXPECT_FALSE(shown("curveLastDate"));
    EXPECT_FALSE(shown("curveSlider"));
    EXPECT_TRUE(shown("curveFirstQuery"));
    EXPECT_EQ(textOf(scene, "curveFirstQuery"), QStringLiteral("首次查询"));
    EXPECT_EQ(model()->description(), QStringLiteral("1 次成功查询，最新 98.50 %"));
    // The dot and the marker sit on the left inner edge at half height.
    const QRectF plot = bounds(scene, "curveChart");
    const QImage image = scene.render();
    EXPECT_EQ(
        image.pixel(int(plot.left()) + 8, int(plot.top()) + 70), qcolor(sceneTheme(GetParam()).palette.ink).rgb());
}

TEST_P(CurveTest, ManyPointsDrawInForASecondAndShowBothDates)
{
    ManualAnimationDriver clock;
    load(false, points(45));
    // The time grows with the number of points but stops at 1000 ms, a limit that 45 points reach.
    EXPECT_EQ(chart()->revealMs(), 1000);
    EXPECT_EQ(chart()->revealProgress(), 0);
    for (int t = 0; t < 500; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_GT(chart()->revealProgress(), 0);
    EXPECT_LT(chart()->revealProgress(), 1);
    for (int t = 500; t < 1000; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_EQ(chart()->revealProgress(), 1);
    EXPECT_EQ(textOf(scene, "curveFirstDate"), QStringLiteral("2024-03-05"));
    // The last of 45 points is 44 days after the first, and the slider likewise runs to index 44,
    // where it starts on the newest point.
    EXPECT_EQ(textOf(scene, "curveLastDate"), QStringLiteral("2024-04-18"));
    EXPECT_TRUE(shown("curveSlider"));
    EXPECT_EQ(propertyOf(scene, "curveSlider", "to").toReal(), 44);
    EXPECT_EQ(propertyOf(scene, "curveSlider", "value").toReal(), 44);
}

TEST_P(CurveTest, AFewPointsRevealFasterAndRestartWhenOneIsAdded)
{
    ManualAnimationDriver clock;
    load(false, points(3));
    EXPECT_EQ(chart()->revealMs(), 556);
    // 56 steps of 10 ms make 560, the first multiple of the step past the 556 ms reveal.
    for (int t = 0; t < 560; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_EQ(chart()->revealProgress(), 1);

    // The same list again keeps the selection.
    model()->select(0);
    // This is a new list with equal contents, so the comparison must be by value. Otherwise each
    // refresh would throw the user's selection away and replay the line.
    scene.root()->setProperty("points", points(3));
    EXPECT_EQ(model()->selectedIndex(), 0);
    EXPECT_EQ(chart()->revealProgress(), 1);
    // One more point selects the newest and draws the line in again.
    scene.root()->setProperty("points", points(4));
    EXPECT_EQ(model()->selectedIndex(), 3);
    EXPECT_EQ(chart()->revealProgress(), 0);
}

TEST_P(CurveTest, TheLabelFollowsTheSelectionAtOnceWhileTheMarkerGlides)
{
    ManualAnimationDriver clock;
    load(false, points(6));
    // The slider gives fractions, and the model cuts them to a whole index: 2.7 selects 2, not 3.
    model()->select(2.7);
    EXPECT_EQ(model()->selectedIndex(), 2);
    for (int t = 0; t < 1500; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_EQ(chart()->markerPosition(), 2);

    model()->select(5);
    // Checked before the clock moves: index 5 is five days later, at 90 + 5 = 95. The marker is
    // still on its way from 2 at 50 ms.
    EXPECT_EQ(textOf(scene, "curveLabel"), QStringLiteral("3/10 07:04 · 95.00 %"));
    clock.advanceBy(50);
    EXPECT_GT(chart()->markerPosition(), 2);
    EXPECT_LT(chart()->markerPosition(), 5);
    // 1500 ms is enough for the glide to settle; the small tolerance allows for a motion that only
    // approaches its end.
    for (int t = 0; t < 1500; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_NEAR(chart()->markerPosition(), 5, 0.01);
}

TEST_P(CurveTest, ReducedMotionShowsEverythingAtOnce)
{
    load(true, points(12));
    EXPECT_EQ(chart()->revealProgress(), 1);
    model()->select(3);
    // No clock is stepped here, so the marker must jump. The last of the 12 points is 90 + 11 =
    // 101, and the description names that one, not the selected one.
    EXPECT_EQ(chart()->markerPosition(), 3);
    EXPECT_EQ(model()->description(), QStringLiteral("12 次成功查询，最新 101.00 %"));
    // Line, area and marker are drawn: the marker's halo and the ink line show in the chart.
    const QImage image = scene.render();
    const QRect plot = bounds(scene, "curveChart").toRect();
    EXPECT_TRUE(anyPixelNear(image, plot, qcolor(sceneTheme(GetParam()).palette.ink).rgb(), 2));
}

INSTANTIATE_TEST_SUITE_P(Themes, CurveTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
