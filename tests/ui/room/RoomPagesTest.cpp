#include "ui/room/RoomPages.h"

#include <gtest/gtest.h>

namespace ui::room {
namespace {

RoomPage page(const char* file, const char* screen = "")
{
    return RoomPage { QUrl(QString::fromLatin1(file)), QString::fromLatin1(screen) };
}

TEST(RoomPages, ScreensReplaceTheRoomsPagesAndRoutesFallBack)
{
    RoomPages pages(page("qrc:/room/RoutePage.qml"));
    pages.setTabPage(0, page("qrc:/room/HomeTab.qml"));
    pages.setTabPage(0, page("qrc:/library/LibraryTab.qml", "library"));
    pages.setRoutePage(QStringLiteral("detail"), page("qrc:/library/Detail.qml", "library"));

    EXPECT_EQ(pages.tabPage(0), page("qrc:/library/LibraryTab.qml", "library"));
    EXPECT_EQ(pages.tabPage(1), std::nullopt);
    EXPECT_EQ(pages.routePage(QStringLiteral("detail")), page("qrc:/library/Detail.qml", "library"));
    EXPECT_TRUE(pages.hasRoutePage(QStringLiteral("detail")));
    EXPECT_EQ(pages.routePage(QStringLiteral("about")), page("qrc:/room/RoutePage.qml"));
    EXPECT_FALSE(pages.hasRoutePage(QStringLiteral("about")));
}

} // namespace
} // namespace ui::room
