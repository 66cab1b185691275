#include "djmax/ui/chrome/ChromeData.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

#include <memory>
#include <tuple>

namespace djmax::ui {
namespace {

using design::testing::OffscreenScene;
using design::testing::Shade;

// 2025-06-01T00:00:00Z, the fixture's own time.
constexpr std::int64_t kNow = testing_support::DjmaxFixture::kNow;

SteamState loadedSteam()
{
    SteamState steam;
    steam.index = SteamIndex{};
    steam.index->season = 12;
    for (int i = 1; i <= 6; ++i) {
        SteamProduct product;
        product.appId = 100 + i;
        product.name = "V EXTENSION " + std::to_string(i);
        product.releaseDate = "2024-0" + std::to_string(i) + "-15";
        steam.index->products.push_back(product);
    }
    steam.passState = "gap";
    return steam;
}

void fill(ChromeData& data)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    data.setCatalog(std::make_shared<const Catalog>(fixture.catalog));
    std::map<std::int32_t, Snapshot> snapshots;
    for (const Snapshot& snapshot : fixture.snapshots) {
        snapshots.emplace(snapshot.scores.button, snapshot);
    }
    data.setSnapshots(std::move(snapshots));
    data.setEvents(fixture.events);
    data.setSteam(loadedSteam(), "cn");
    data.setClock([] { return kNow; });
    data.setRecentSearches({"Blythe", "Airwave"});
}

class RoomChromeRender : public testing::TestWithParam<std::tuple<QSize, Shade, int>> {};

TEST_P(RoomChromeRender, ShowsTheTabOnEveryWindowClass)
{
    const auto [size, shade, tab] = GetParam();
    ChromeData data;
    fill(data);
    OffscreenScene scene;
    scene.engine().rootContext()->setContextProperty(QStringLiteral("roomData"), &data);
    const QByteArray qml = "import QtQuick\nimport Scorvane.Djmax.Chrome\nRoomChrome { chromeData: roomData; tab: "
        + QByteArray::number(tab) + " }";
    ASSERT_TRUE(scene.load(qml, design::testing::sceneTheme(shade), size)) << scene.errors().toStdString();
    const QImage frame = scene.render();
    ASSERT_FALSE(frame.isNull());

    const bool wide = size.width() >= 840;
    QQuickItem* home = scene.item(QStringLiteral("homePage"));
    ASSERT_NE(home, nullptr);
    EXPECT_DOUBLE_EQ(home->width(), wide ? (size.width() >= 1050 ? 420.0 : 0.4 * size.width()) : size.width());
    EXPECT_EQ(scene.item(QStringLiteral("paneDivider"))->isVisible(), wide);
    EXPECT_EQ(scene.item(QStringLiteral("panePlaceholder"))->isVisible(), wide);
    EXPECT_TRUE(scene.item(QStringLiteral("bottomTabBar"))->isVisible());
    EXPECT_EQ(scene.item(QStringLiteral("searchDock"))->isVisible(), tab == 0);

    const QString listName = QStringLiteral("page-list:home:") + QString::number(tab);
    QQuickItem* list = scene.item(listName);
    ASSERT_NE(list, nullptr);
    EXPECT_GT(QQmlProperty::read(list, QStringLiteral("count")).toInt(), 3);

    // The page's own background fills the home pane; its rows draw over it.
    const QColor bg = home->property("visible").toBool() ? frame.pixelColor(2, size.height() / 2) : QColor();
    int differing = 0;
    for (int y = 0; y < size.height(); y += 7) {
        for (int x = 0; x < static_cast<int>(home->width()); x += 7) {
            differing += frame.pixelColor(x, y) != bg ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 200);

    if (const QByteArray dir = qgetenv("SCORVANE_CHROME_SHOTS"); !dir.isEmpty()) {
        frame.save(QDir(QString::fromLocal8Bit(dir))
                       .filePath(QStringLiteral("tab%1-%2x%3-%4.png")
                                     .arg(tab)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }
}

std::string renderName(const testing::TestParamInfo<std::tuple<QSize, Shade, int>>& param)
{
    const QSize size = std::get<0>(param.param);
    return "Tab" + std::to_string(std::get<2>(param.param)) + "_" + std::to_string(size.width()) + "x"
        + std::to_string(size.height()) + (std::get<1>(param.param) == Shade::Dark ? "_Dark" : "_Light");
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomChromeRender,
    testing::Combine(testing::Values(QSize(400, 800), QSize(1000, 700), QSize(1400, 900)),
        testing::Values(Shade::Dark, Shade::Light), testing::Values(3, 0, 1)),
    renderName);

} // namespace
} // namespace djmax::ui
