#include "MountedRoom.h"

#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/steam/SteamScreens.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::MountedRoom;
using testing_support::pumpUntil;

djmax::ui::SteamScreens* steamScreens(const djmax::ui::DjmaxRoomController& room)
{
    // The Steam screen's own object holds them.
    return room.findChild<djmax::ui::SteamScreens*>();
}

// The region picked on the deals page is the player's preference: the room of the next opening of
// the space (after another player's, as at a sign-in and sign-out) starts on it, on every Steam page.
TEST(RoomSteamRegion, APickedRegionIsStoredAndTheNextRoomShowsIt)
{
    MountedRoom mounted(RoomScreenServices {}, nullptr);
    djmax::ui::DjmaxRoomController* room = mounted.open();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return room->data().initialized; }, std::chrono::seconds(20)));
    djmax::ui::SteamScreens* screens = steamScreens(*room);
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->region(), QStringLiteral("cn"));

    room->go(QStringLiteral("steam"));
    screens->chooseRegion(3);
    EXPECT_EQ(screens->region(), QStringLiteral("jp"));
    ASSERT_TRUE(pumpUntil([&] { return room->data().preferences.steamRegion == "jp"; }, std::chrono::seconds(20)))
        << "stored under \"steamRegion\"";

    ASSERT_NE(mounted.open(kAlice), nullptr);
    room = mounted.open();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return room->data().initialized; }, std::chrono::seconds(20)));
    screens = steamScreens(*room);
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->region(), QStringLiteral("jp"));
}

} // namespace
} // namespace app
