/*
 * Walks a guest's room through a table of pages and checks the header each one opens with: its
 * title, its back arrow, and text that is readable near the top of a grabbed frame. The test runs
 * for each pairing of window size and colour scheme, and within a run one root window visits the
 * whole table in order. An entry therefore starts from the page its predecessor left, so the waits
 * have to see the new title and a finished fade before anything is measured. The frames are also
 * handed on as renders, named after the combination and the page.
 */
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "app/RoomMount.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "support/qt/TextContrast.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace app {
namespace {

using testing::RootWindow;
using testing_support::pumpUntil;

struct HeadedPage {
    // "home" stands for the selected tab's own page, looked for in the tab pane; other routes are
    // looked for in the route pane.
    const char* route;
    // The tab is selected before the route is opened, so for a route other than "home" it decides
    // which page may stay beside it.
    std::int32_t tab;
    const char* title;
    bool back;
};

// Every page of the room as the app builds it, with the title and way back of its header.
constexpr HeadedPage kPages[] {
    { "home", djmax::ui::tabs::HOME, "首页", false },
    { "home", djmax::ui::tabs::LIBRARY, "SONG SELECT", false },
    { "home", djmax::ui::tabs::SCORES, "BEST 100", false },
    { "home", djmax::ui::tabs::TOOLBOX, "工具箱", false },
    { "home", djmax::ui::tabs::MINE, "MY SPACE", false },
    { "steam", djmax::ui::tabs::HOME, "DLC 优惠", true },
    { "steam-detail", djmax::ui::tabs::HOME, "价格走势", true },
    { "steam-passes", djmax::ui::tabs::HOME, "CLEAR PASS", true },
    { "b100-image", djmax::ui::tabs::TOOLBOX, "生成B100成绩图", true },
    { "profile-card", djmax::ui::tabs::TOOLBOX, "生成个人成绩卡片", true },
    { "stats", djmax::ui::tabs::SCORES, "成绩统计", true },
    { "growth", djmax::ui::tabs::SCORES, "成长记录", true },
    { "favorites", djmax::ui::tabs::MINE, "收藏", true },
    { "account", djmax::ui::tabs::MINE, "账号中心", true },
    { "connection", djmax::ui::tabs::MINE, "查分玩家", true },
    { "theme", djmax::ui::tabs::MINE, "外观", true },
    { "help", djmax::ui::tabs::MINE, "帮助", true },
    { "about", djmax::ui::tabs::MINE, "关于", true },
    { "profile", djmax::ui::tabs::MINE, "账号中心", true },
    { "events", djmax::ui::tabs::MINE, "活动", true },
    { "alias-search", djmax::ui::tabs::TOOLBOX, "别名搜索", true },
};

struct Window {
    const char* name;
    QSize size;
};

// GoogleTest finds this by argument-dependent lookup and prints the window's name instead of the
// bytes of the struct.
void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.name;
}

/// The visible headers under `from`.
QList<QQuickItem*> shownHeaders(QQuickItem* from)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, QStringLiteral("page-header"), found);
    // A header counts only if it and its whole chain of parents are visible, so the headers of
    // hidden pages drop out.
    found.removeIf([](const QQuickItem* item) {
        for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
            if (!at->isVisible()) {
                return true;
            }
        }
        return false;
    });
    return found;
}

QQuickItem* childNamed(QQuickItem* from, const char* name)
{
    return testing_support::findItem(from, QString::fromUtf8(name));
}

class PageHeaders : public ::testing::TestWithParam<std::tuple<Window, bool>> { };

// Every page of the guest's room opens with its header, drawn where the user sees it: the brand
// over the page's title, readable on the page, and the back arrow on every page but the tabs'.
TEST_P(PageHeaders, EveryPageOfTheRoomOpensWithItsHeader)
{
    const auto& [window, dark] = GetParam();
    testing::AppTestEnvironment surroundings;
    // Guest mode is set before the root window is built, so the room comes up without a sign-in.
    account::AccountBinding::forApp()->guestMode(true);
    RootWindow root(surroundings);
    // The scheme is set before the first page is checked, so all the frames of a run are drawn in
    // it.
    design::PlatformUi::of(root.engine())->setSystemDark(dark);
    root.resize(window.size);
    djmax::ui::DjmaxRoomController* room = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        room = RoomMount::of(root.engine())->room();
        return room != nullptr && root.shows("djmax-room") && !room->guide()->loading();
    }));
    root.passGuide();

    for (const HeadedPage& page : kPages) {
        SCOPED_TRACE(std::string(page.route) + " " + page.title);
        // The tab goes first and the route second: the five "home" rows differ only in their tab,
        // while the others open over the tab chosen here.
        room->selectTab(page.tab);
        room->go(QString::fromUtf8(page.route));
        const char* pane = std::string_view(page.route) == "home" ? "tabPane" : "routePane";
        QQuickItem* header = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            QQuickItem* holder = root.item(pane);
            const QList<QQuickItem*> headers = holder != nullptr ? shownHeaders(holder) : QList<QQuickItem*>();
            // While none or several headers are visible the pointer stays null and the wait goes
            // on. The title is compared as well, because a single header may still be that of the
            // page being left.
            header = headers.size() == 1 ? headers.front() : nullptr;
            return header != nullptr && header->property("title").toString() == QString::fromUtf8(page.title);
        })) << "in "
            << pane;
        // The page that enters fades in.
        ASSERT_TRUE(pumpUntil([&] { return root.item(pane)->opacity() == 1; }));
        QQuickItem* back = childNamed(header, "page-header-back");
        // The arrow item has to exist on tab pages too; only its visibility differs, which is what
        // the next check compares.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->isVisible(), page.back);

        // Drawn: the title and the brand stand out from the page at the top of the pane.
        const QImage frame = root.grab();
        for (const char* part : { "page-header-title", "brandName" }) {
            QQuickItem* text = childNamed(header, part);
            ASSERT_NE(text, nullptr) << part;
            // The item's own rectangle is mapped to scene coordinates to match the grabbed window,
            // and toAlignedRect rounds outwards so that no edge of the text is cut off.
            const QRect area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
            EXPECT_TRUE(testing_support::textReadable(frame, area)) << part;
            // The text's top edge must lie above 184 in scene coordinates; a top of 183 passes and
            // 184 fails.
            EXPECT_LT(area.top(), 64 + 120) << part << " near the top";
        }
        // Beside a route on a wide window the tab's page keeps its own header in view.
        if (std::string_view(page.route) != "home" && room->layout()->twoPane()) {
            // The tab pane must show exactly one header here. Its title is checked for contrast
            // only, not for its wording.
            const QList<QQuickItem*> beside = shownHeaders(root.item("tabPane"));
            ASSERT_EQ(beside.size(), 1);
            QQuickItem* title = childNamed(beside.front(), "page-header-title");
            const QRect area = title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).toAlignedRect();
            EXPECT_TRUE(testing_support::textReadable(frame, area)) << "the tab's page beside";
        }
        // The three strings fill %1 to %3 and the tab fills %4. Without the tab the five "home"
        // pages of a run would share one file name.
        testing_support::keepRender(frame,
            QStringLiteral("page-headers-%1-%2-%3-%4.png")
                .arg(QString::fromUtf8(window.name), QString::fromUtf8(dark ? "dark" : "light"),
                    QString::fromUtf8(page.route))
                .arg(page.tab));
    }
}

// Two windows times two schemes give four runs: narrow_light, narrow_dark, wide_light and
// wide_dark. GoogleTest needs these suffixes to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Windows, PageHeaders,
    ::testing::Combine(::testing::Values(Window { "narrow", QSize(400, 800) }, Window { "wide", QSize(1400, 900) }),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Window, bool>>& param) {
        return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "_dark" : "_light");
    });

} // namespace
} // namespace app
