/*
 * Loads the Steam pages as real QML in a number of looks and checks that the named parts are
 * visible, have a size and cause no message. A test makes a harness, applies a state to its
 * screens or opens a history, and hands the page to renderEveryLook, which builds a new scene per
 * look while the screens stay shared. What a test sets on the screens, such as region, query or
 * state, therefore carries over into its later blocks, and their order matters.
 */
#include "SteamScreensHarness.h"

#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/data/steam/SteamRegions.h"
#include "djmax/ui/steam/SteamHistoryController.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/design/harness/SheetReading.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace djmax::ui::testing {
namespace {

using testing_support::findItem;
using testing_support::Look;
using testing_support::pumpUntil;

// The looks cover a narrow and a wide window of the same height. Their number matters further
// down: the history test uses a look's index as a region index.
constexpr auto kLooks = testing_support::everyLook({ 360, 760 }, { 1000, 760 });

/// Renders `page` (a Scorvane.Steam page over `testScreens`) in every look; each must load without
/// a warning, show `expected` and draw more than a blank frame. SCORVANE_RENDER_DIR keeps the
/// pictures for a look by eye.
void renderEveryLook(SteamScreens& screens, const char* page, const char* state,
    const std::vector<const char*>& expected, const std::function<void(design::testing::OffscreenScene&)>& settle = {},
    const std::function<void(int)>& prepare = {}, bool letEventsRun = true)
{
    // An ASSERT in here ends this function but not the calling test, which goes on with its next
    // state.
    for (int lookIndex = 0; lookIndex < static_cast<int>(std::size(kLooks)); ++lookIndex) {
        const Look& look = kLooks[lookIndex];
        SCOPED_TRACE(std::string(page) + ' ' + state + ' ' + look.name);
        // Runs before the page exists, so a change made here is already in place when the page
        // starts its first load.
        if (prepare) {
            prepare(lookIndex);
        }
        // Made before the scene, so messages raised while the QML loads are caught too.
        testing_support::MessageTrap trap;
        design::testing::OffscreenScene scene;
        // Set before the load, because the page's binding to testScreens is evaluated while the
        // page is being created.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testScreens"), &screens);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "gold", "");
        theme.reduced = true;
        const QByteArray qml
            = QByteArray("import QtQuick\nimport Scorvane.Steam\n") + page + " { screens: testScreens }\n";
        ASSERT_TRUE(scene.load(qml, theme, look.size)) << scene.errors().toStdString();
        // A load's end reaches the page only through the event loop; a look at a running load
        // draws before any event is handled.
        if (letEventsRun) {
            (void)pumpUntil([] { return false; }, std::chrono::milliseconds(30));
        }
        // An ASSERT inside settle returns from settle alone, so the fatal failure has to be asked
        // for here; otherwise the checks below would run on a page that never reached its state.
        if (settle) {
            settle(scene);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        // The frame is drawn before the items are looked up, so the checks see the page as it
        // stands after drawing, and the message check further down covers the drawing as well.
        const QImage image = scene.render();
        for (const char* name : expected) {
            QQuickItem* item = findItem(scene.root(), QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << page << ' ' << state << ' ' << look.name << ": " << name;
            EXPECT_TRUE(item->isVisible()) << page << ' ' << state << ' ' << look.name << ": " << name;
            EXPECT_GT(item->width() * item->height(), 0) << page << ' ' << state << ' ' << name;
        }
        EXPECT_TRUE(trap.messages().isEmpty())
            << page << ' ' << state << ' ' << look.name << ": " << trap.messages().join(u'\n').toStdString();
        // The state word goes into the file name, so two blocks of one page need different words
        // to keep both pictures.
        testing_support::keepRender(image,
            QStringLiteral("%1-%2-%3.png")
                .arg(QString::fromLatin1(page), QString::fromLatin1(state), QString::fromLatin1(look.name)));
    }
}

// Amounts are in hundredths and the discount is passed in, not worked out: 1950 against the fixed
// 3000 is the 35 percent used below. With a discount of 0 the tag leaves the original price out.
SteamQuote quote(std::int64_t price, std::int32_t discount, std::int64_t checkedAt)
{
    return SteamQuote { .currency = "CNY",
        .initial = 3000,
        .final = price,
        .discount = discount,
        .originalText = "¥ 30.00",
        .priceText = "¥ " + hundredthsText(price),
        .checkedAt = checkedAt };
}

TEST(SteamRender, HomeInItsStates)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    SteamState state = screens->state();
    // One quote was checked at the harness clock's present time and the other at 1, a valid but
    // very old time, so a fresh price and a cached one share the page.
    state.quotes["cn"][105] = quote(1950, 35, harness.store.world.clock.wallMillis());
    state.quotes["cn"][900] = quote(5800, 0, 1);
    screens->apply(state);
    renderEveryLook(*screens, "SteamHomePage", "loaded", { "steam-pass", "steam-carousel", "steam-pager-dots" });

    // The error adds the failure row at the end of the list, with its retry button shown even
    // while the region is busy.
    SteamState failed = state;
    failed.homeError = "网络异常";
    failed.busyRegion = "cn";
    screens->apply(failed);
    renderEveryLook(*screens, "SteamHomePage", "error", { "steam-update-failed", "steam-retry" },
        [](design::testing::OffscreenScene& scene) {
            // Rows of unknown height: the end moves as they are made and drawn, so the list is
            // scrolled to where its end stands now until the last row stays in view of a frame.
            QQuickItem* list = findItem(scene.root(), QStringLiteral("steam-home-list"));
            (void)pumpUntil([&] {
                const auto read = [list](const char* name) { return list->property(name).toDouble(); };
                // The end is originY + contentHeight + bottomMargin - height: with an origin of 0,
                // 1000 of content, a margin of 20 and a height of 760, contentY becomes 260. With
                // 500 of content it would be -240, so the maximum keeps a short list at its top.
                list->setProperty("contentY",
                    std::max(read("originY") - read("topMargin"),
                        read("originY") + read("contentHeight") + read("bottomMargin") - list->height()));
                (void)scene.render();
                (void)pumpUntil([] { return false; }, std::chrono::milliseconds(30));
                (void)scene.render();
                // Looked up only after two frames with events between them, since the row may be
                // dropped or moved by the first. If the button never appears, the check of the
                // expected names fails.
                return findItem(scene.root(), QStringLiteral("steam-retry")) != nullptr;
            });
        });

    screens->apply(SteamState {});
    renderEveryLook(*screens, "SteamHomePage", "preparing", { "steam-preparing" });
}

TEST(SteamRender, TheStoreLinkDialogShowsWholeAndReadsWellInEveryLook)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    // The list of expected names is empty because the checks are in the callback. The signal is
    // raised again for each look, as each has a new page whose dialog starts closed.
    renderEveryLook(*screens, "SteamHomePage", "link-failed", {}, [&](design::testing::OffscreenScene& scene) {
        QMetaObject::invokeMethod(screens.get(), "storePageFailed");
        QObject* dialog = findItem(scene.root(), QStringLiteral("steam-link-failed"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->property("opened").toBool());
        const design::testing::SheetReading reading = design::testing::readSheet(scene, dialog);
        const QRectF window(QPointF(0, 0), QSizeF(scene.root()->size()));
        EXPECT_TRUE(window.contains(reading.surface));
        // The title, the text and "知道了".
        EXPECT_GE(reading.texts.size(), 3u);
        EXPECT_EQ(reading.below(4.5), "");
        // A second failure while it shows changes nothing.
        QMetaObject::invokeMethod(screens.get(), "storePageFailed");
        EXPECT_TRUE(dialog->property("opened").toBool());
    });
}

TEST(SteamRender, DealsInTheirStates)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    SteamState state = screens->state();
    state.quotes["cn"][105] = quote(1950, 35, harness.store.world.clock.wallMillis());
    state.quotes["cn"][104] = quote(1800, 0, 1);
    screens->apply(state);
    renderEveryLook(*screens, "SteamDealsPage", "loaded", { "steam-region", "steam-search", "steam-price:105" });

    SteamState busy = state;
    busy.busyRegion = "cn";
    busy.errors["cn"] = "x";
    screens->apply(busy);
    renderEveryLook(*screens, "SteamDealsPage", "loading", { "steam-deals-progress" });

    // The busy state is still applied; the query alone empties the list, and the region control
    // must survive that so the user can still get out of it.
    screens->setQuery(QStringLiteral("nothing like it"));
    renderEveryLook(*screens, "SteamDealsPage", "empty", { "steam-region" });
}

TEST(SteamRender, SeasonList)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    renderEveryLook(*screens, "SteamPassesPage", "loaded", { "pass-reminder", "clear-pass:12" });
    // The reminder switch does not depend on any season, so it remains when the state is empty.
    screens->apply(SteamState {});
    renderEveryLook(*screens, "SteamPassesPage", "empty", { "pass-reminder" });
}

TEST(SteamRender, PriceHistoryInItsStates)
{
    SteamScreensHarness harness;
    const std::int64_t now = harness.store.world.clock.wallMillis();
    std::vector<std::string> prices;
    // Nine points from 80 days ago to 8 days ago, oldest first. The step of 9 is odd, so the day's
    // parity flips each time and the price alternates between 19.90 and 9.90. The clock is in
    // milliseconds and the history in seconds, hence the division.
    for (int day = 80; day >= 1; day -= 9) {
        prices.push_back(
            test::historyPrice(now / 1000 - day * 86'400, day % 2 == 0 ? "19.90" : "9.90", day % 2 == 0 ? 0 : 50));
    }
    harness.store.history.setReply(102, "cn", testing_support::jsonReply(200, test::historyReply(prices)));
    // A slow answer in each of four regions, one per look, so that every look catches its load running.
    const std::vector<std::string> regions { "cn", "hk", "tw", "jp" };
    // The order has to follow the indexes that chooseRegion takes, since the look's number is used
    // as that index below. Each of these regions must have a currency, because the result is
    // dereferenced.
    for (const std::string& region : regions) {
        harness.store.history.setReply(104, region,
            testing_support::jsonReply(200,
                test::historyReply(
                    { test::historyPrice(now / 1000 - 60, "1.00", 0, std::string(*steamCurrency(region))) }))
                .afterDelay(std::chrono::milliseconds(500)));
    }
    const auto screens = harness.make();

    // Each look's page loads anew: it is drawn once its own controller has settled, however long the
    // answer takes, and the part that shows the state is there.
    const auto settledOn = [](const std::function<bool(const SteamHistoryController&)>& state, const char* shown) {
        // The controller is searched for inside the scene because each loaded page makes its own.
        // The item is awaited separately: the controller can be done before the QML has made or
        // shown the part that depends on it.
        return [state, shown](design::testing::OffscreenScene& scene) {
            const auto* page = scene.root()->findChild<SteamHistoryController*>();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(pumpUntil([&] { return state(*page); }, kServicePatience))
                << "loading " << page->loading() << ", failed " << page->failed();
            ASSERT_TRUE(pumpUntil([&] {
                const QQuickItem* item = findItem(scene.root(), QString::fromUtf8(shown));
                return item != nullptr && item->isVisible();
            }));
        };
    };
    // The reply for 102 is set for "cn" alone, so this block has to come before the one that
    // changes the region.
    screens->openPriceHistory(102);
    renderEveryLook(*screens, "SteamHistoryPage", "loaded",
        { "steam-history-header", "steam-history-chart", "steam-chart-curve" },
        settledOn([](const SteamHistoryController& page) { return !page.loading() && page.hasHistory(); },
            "steam-chart-curve"));

    // No reply was set for 103, and its load is expected to end as failed.
    screens->openPriceHistory(103);
    renderEveryLook(*screens, "SteamHistoryPage", "error", { "steam-history-failed", "steam-history-retry" },
        settledOn([](const SteamHistoryController& page) { return !page.loading() && page.failed(); },
            "steam-history-failed"));

    // No events run between loading and drawing, so the delayed answer cannot arrive first and the
    // progress part is still there.
    screens->openPriceHistory(104);
    renderEveryLook(
        *screens, "SteamHistoryPage", "loading", { "steam-history-progress" }, {},
        [&](int look) { screens->chooseRegion(look); }, false);

    // The region is still the last one chosen above. No part is named here, so this checks that
    // the page loads and draws without a message.
    screens->openPriceHistory(999);
    renderEveryLook(*screens, "SteamHistoryPage", "empty", {});
    // The slow answers are still on their way: the harness's graph waits for them before the store goes.
}

} // namespace
} // namespace djmax::ui::testing
