#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace djmax::ui {
namespace {

using namespace design::testing;

bool loadHeader(OffscreenScene& scene, const QByteArray& body, Shade shade = Shade::Light, QSize size = { 360, 120 })
{
    return scene.load(
        "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Djmax.Chrome\n" + body, sceneTheme(shade), size);
}

class PageHeaderLook : public testing::TestWithParam<Shade> { };

// In the page's list the header takes the rows' column with 2 dp of its own at each side and draws
// no background: the page shows through.
TEST_P(PageHeaderLook, InTheListItKeepsTwoDpAtEachSideAndNoBackground)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadHeader(scene, R"(Item {
        Rectangle { anchors.fill: parent; color: "#808080" }
        PageHeader { objectName: "header"; width: parent.width; route: "stats" }
    })",
        GetParam()))
        << scene.errors().toStdString();
    const QRectF header = bounds(scene, "header");
    const QRectF back = bounds(scene, "page-header-back");
    const QRectF title = bounds(scene, "page-header-title");
    EXPECT_EQ(header.width(), 360);
    EXPECT_EQ(back.left(), 2);
    EXPECT_EQ(title.right(), 360 - 2);
    const QRectF brand = bounds(scene, "brandLabel");
    EXPECT_EQ(std::min(back.top(), brand.top()), 14) << "14 dp above";
    EXPECT_EQ(std::max(back.bottom(), title.bottom()), header.bottom() - 14) << "and below";
    EXPECT_EQ(scene.render().pixel(200, 4), qRgb(0x80, 0x80, 0x80)) << "no background in the list";
}

// Fixed above the list it keeps the page's paddings plus 2 dp and covers the page with its colour.
TEST_P(PageHeaderLook, AboveTheListItKeepsThePagePaddingsAndCoversWhatScrollsBeneath)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadHeader(scene, R"(Item {
        Rectangle { anchors.fill: parent; color: "#808080" }
        PageHeader {
            objectName: "header"; width: parent.width; route: "stats"
            inList: false; sidePadding: 24; endPadding: 40
        }
    })",
        GetParam()))
        << scene.errors().toStdString();
    EXPECT_EQ(bounds(scene, "page-header-back").left(), 26);
    EXPECT_EQ(bounds(scene, "page-header-title").right(), 360 - 42);
    const SceneTheme theme = sceneTheme(GetParam());
    EXPECT_EQ(scene.render().pixel(200, 4), qcolor(theme.palette.bg).rgb());
}

// The brand label over the title: 25 px bold in the ink colour; without the app's icon the label
// is the whole name, one element to assistive technology.
TEST_P(PageHeaderLook, ShowsTheBrandOverTheTitleInInk)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadHeader(scene, R"(PageHeader { route: "home"; section: 0 })", GetParam()))
        << scene.errors().toStdString();
    settle(scene);
    EXPECT_EQ(textOf(scene, "page-header-title"), QStringLiteral("SONG SELECT"));
    QQuickItem* title = itemNamed(scene, "page-header-title");
    const QFont font = title->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 25);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(title->property("color").value<QColor>(), qcolor(sceneTheme(GetParam()).palette.ink));
    EXPECT_EQ(textOf(scene, "brandName"), QStringLiteral("tarn Wick"));
    EXPECT_EQ(attachedOf(scene, "brandLabel", "Accessible.name").toString(), QStringLiteral("tarn Wick"));
    EXPECT_LT(bounds(scene, "brandLabel").bottom(), bounds(scene, "page-header-title").top() + 1);
    EXPECT_FALSE(propertyOf(scene, "page-header-back", "visible").toBool());
}

INSTANTIATE_TEST_SUITE_P(Themes, PageHeaderLook, testing::Values(Shade::Dark, Shade::Light), shadeName);

// The header reads the room's states as they change: the scores tab's sub-page, the library's
// saved place; its back button reports a press.
TEST(PageHeaderStates, FollowsTheRoomsStatesAndReportsBack)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadHeader(scene, R"(PageHeader {
        property int backs: 0
        route: "home"; section: 1; scoreTab: "b100"
        onBack: backs += 1
    })"))
        << scene.errors().toStdString();
    QQuickItem* header = scene.root();
    EXPECT_EQ(textOf(scene, "page-header-title"), QStringLiteral("BEST 100"));
    header->setProperty("scoreTab", QStringLiteral("recommend"));
    EXPECT_EQ(textOf(scene, "page-header-title"), QStringLiteral("吃分推荐"));

    header->setProperty("section", 0);
    EXPECT_FALSE(itemNamed(scene, "page-header-back")->isVisible());
    header->setProperty("libraryPlaceSaved", true);
    EXPECT_TRUE(itemNamed(scene, "page-header-back")->isVisible()) << "the library goes back to its saved place";
    header->setProperty("section", 3);
    EXPECT_FALSE(itemNamed(scene, "page-header-back")->isVisible());

    header->setProperty("route", QStringLiteral("steam-passes"));
    EXPECT_EQ(textOf(scene, "page-header-title"), QStringLiteral("CLEAR PASS"));
    QQuickItem* back = itemNamed(scene, "page-header-back");
    ASSERT_TRUE(back->isVisible());
    EXPECT_EQ(attachedOf(scene, "page-header-back", "Accessible.name").toString(), QStringLiteral("返回"));
    QQuickWindow* window = header->window();
    window->show();
    settle(scene);
    const QPointF centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(header->property("backs").toInt(), 1);
}

} // namespace
} // namespace djmax::ui
