#include "SteamScreensHarness.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::pumpUntil;

QQuickItem* findCarouselItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findCarouselItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The home page over the harness's screens (five latest packs), as the home tab shows it.
class SteamCarousel : public ::testing::Test {
protected:
    void SetUp() override
    {
        screens_ = harness_.make();
        ASSERT_GE(screens_->homeItems()->rowCount(), 2);
    }

    std::unique_ptr<design::testing::OffscreenScene> show(QSize size = { 360, 560 })
    {
        auto scene = std::make_unique<design::testing::OffscreenScene>();
        scene->engine().rootContext()->setContextProperty(QStringLiteral("testScreens"), screens_.get());
        design::testing::SceneTheme theme;
        theme.reduced = true;
        if (!scene->load(
                "import QtQuick\nimport Scorvane.Steam\nSteamHomePage { screens: testScreens }\n", theme, size)) {
            ADD_FAILURE() << scene->errors().toStdString();
            return scene;
        }
        (void)pumpUntil(
            [&] { return carousel(*scene) != nullptr && carousel(*scene)->property("count").toInt() == 5; });
        design::testing::settle(*scene);
        return scene;
    }

    static QQuickItem* carousel(const design::testing::OffscreenScene& scene)
    {
        return findCarouselItem(scene.root(), QStringLiteral("steam-carousel"));
    }
    static QString counter(const design::testing::OffscreenScene& scene)
    {
        return findCarouselItem(scene.root(), QStringLiteral("steam-carousel-counter"))->property("text").toString();
    }

    SteamScreensHarness harness_;
    std::unique_ptr<SteamScreens> screens_;
};

// Leaving the home and coming back shows the page the carousel showed.
TEST_F(SteamCarousel, KeepsItsPageWhenTheHomeIsShownAgain)
{
    {
        const auto scene = show();
        QQuickItem* pager = carousel(*scene);
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(counter(*scene), QStringLiteral("1 / 5"));
        pager->forceActiveFocus();
        QTest::keyClick(scene->root()->window(), Qt::Key_Right);
        QTest::keyClick(scene->root()->window(), Qt::Key_Right);
        ASSERT_TRUE(pumpUntil([&] { return pager->property("currentIndex").toInt() == 2; }));
        EXPECT_EQ(counter(*scene), QStringLiteral("3 / 5"));
    }
    EXPECT_EQ(screens_->carouselPage(), 2) << "the page outlives the home page";

    const auto again = show();
    EXPECT_EQ(carousel(*again)->property("currentIndex").toInt(), 2);
    EXPECT_EQ(counter(*again), QStringLiteral("3 / 5"));
    // The pager shows that page, not only counts it; a list positioned at a later item moves its
    // origin rather than its first item.
    QQuickItem* pager = carousel(*again);
    EXPECT_NEAR(pager->property("contentX").toReal() - pager->property("originX").toReal(),
        2 * (pager->width() + pager->property("spacing").toReal()), 1);
    // The dots too: the third is the long one.
    QList<qreal> dots;
    for (QQuickItem* dot : findCarouselItem(again->root(), QStringLiteral("steam-pager-dots"))->childItems()) {
        if (dot->height() > 0) {
            dots.append(dot->width());
        }
    }
    EXPECT_EQ(dots, (QList<qreal> { 5, 5, 16, 5, 5 }));

    // Entering the home reloads the store: the prices that arrive refill the carousel's packs.
    SteamState priced = screens_->state();
    priced.quotes["cn"][105] = SteamQuote { .currency = "CNY",
        .initial = 3000,
        .final = 1950,
        .discount = 35,
        .originalText = "¥ 30.00",
        .priceText = "¥ 19.50",
        .checkedAt = harness_.store.world.clock.wallMillis() };
    screens_->apply(priced);
    // The carousel turns back to the remembered page a moment after its model changes.
    ASSERT_TRUE(testing_support::drainMain());
    EXPECT_EQ(pager->property("currentIndex").toInt(), 2);
    EXPECT_EQ(counter(*again), QStringLiteral("3 / 5"));
    EXPECT_EQ(screens_->carouselPage(), 2);
}

// The wheel over the carousel scrolls the home list; the carousel stays on its page.
TEST_F(SteamCarousel, TheWheelOverItScrollsTheList)
{
    testing_support::MessageTrap trap;
    const auto scene = show();
    QQuickItem* pager = carousel(*scene);
    QQuickItem* list = findCarouselItem(scene->root(), QStringLiteral("steam-home-list"));
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "the list has somewhere to scroll";
    const qreal top = list->property("contentY").toReal();
    const QPointF over = pager->mapToScene(QPointF(pager->width() / 2, pager->height() / 2));

    for (int turn = 0; turn < 3; ++turn) {
        QWheelEvent wheel(
            over, over, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scene->root()->window(), &wheel);
    }
    EXPECT_TRUE(pumpUntil([&] { return list->property("contentY").toReal() > top + 1; })) << "the list scrolled down";
    (void)pumpUntil([&] { return !list->property("moving").toBool(); });
    EXPECT_EQ(pager->property("currentIndex").toInt(), 0);
    EXPECT_EQ(screens_->carouselPage(), 0);
    EXPECT_NEAR(pager->property("contentX").toReal() - pager->property("originX").toReal(), 0, 0.5);
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace djmax::ui::testing
