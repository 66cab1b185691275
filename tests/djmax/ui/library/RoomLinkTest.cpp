#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "FakeRoom.h"
#include "LibraryData.h"

namespace djmax::ui {
namespace {

using namespace test;

TEST(RoomLink, TheLibraryFollowsTheRoomAndNavigatesThroughIt)
{
    FakeRoom room;
    LibrarySource source;
    source.setData(libraryData());
    LibraryState* state = LibraryState::of(&room);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(LibraryState::of(&room), state);
    state->setSource(&source);

    state->open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    EXPECT_EQ(room.calls, QStringList { QStringLiteral("open 4") });
    EXPECT_EQ(state->route(), QStringLiteral("detail"));
    EXPECT_EQ(state->songId(), 4);

    state->setMode(6);
    EXPECT_EQ(room.mode, 6);
    EXPECT_EQ(state->mode(), 6);

    // The pack is shown in the library, the place saved, and back returns to the song.
    state->openPack(QStringLiteral("VE"));
    EXPECT_TRUE(state->placeSaved());
    EXPECT_EQ(room.route, QStringLiteral("home"));
    EXPECT_EQ(room.tab, 0);
    EXPECT_TRUE(state->grid());
    EXPECT_TRUE(state->back());
    EXPECT_FALSE(state->placeSaved());
    EXPECT_EQ(room.route, QStringLiteral("detail"));
    EXPECT_EQ(room.songId, 4);

    // Another tab puts a saved place back without reopening the song.
    state->openPack(QStringLiteral("VE"));
    room.selectTab(2);
    EXPECT_FALSE(state->placeSaved());
    EXPECT_FALSE(state->grid());
}

} // namespace
} // namespace djmax::ui
