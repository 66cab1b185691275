#include "FakeRoom.h"
#include "LibraryData.h"
#include "djmax/ui/library/LibraryPageController.h"
#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "support/qt/PumpUntil.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

namespace djmax::ui {
namespace {

using namespace test;

// A window crossing the two-pane width changes how a song opens, not what the library lists: the
// rows are neither rebuilt nor touched, yet the state reads the room's panes at once.
TEST(RoomLink, TheRoomsPanesChangeWithoutRebuildingTheRows)
{
    FakeRoom room;
    LibrarySource source;
    source.setData(libraryData());
    LibraryState* state = LibraryState::of(&room);
    state->setSource(&source);
    LibraryPageController page;
    page.setState(state);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return state->ready(); }));
    QAbstractItemModel* rows = page.items();
    ASSERT_GT(rows->rowCount(), 1);
    QSignalSpy changed(state, &LibraryState::changed);
    QSignalSpy layout(state, &LibraryState::layoutChanged);
    QSignalSpy touched(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);

    for (const bool twoPane : { true, false, true }) {
        room.setTwoPane(twoPane);
        EXPECT_EQ(state->twoPane(), twoPane);
    }
    EXPECT_EQ(layout.count(), 3);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(touched.count() + reset.count() + inserted.count(), 0);

    // On its own the library keeps the panes itself; on two of them a song opens without a shared
    // transition.
    LibraryState alone;
    QSignalSpy aloneChanged(&alone, &LibraryState::changed);
    QSignalSpy aloneLayout(&alone, &LibraryState::layoutChanged);
    alone.setTwoPane(true);
    alone.setTwoPane(true);
    EXPECT_TRUE(alone.twoPane());
    EXPECT_EQ(aloneLayout.count(), 1);
    EXPECT_EQ(aloneChanged.count(), 0);
    alone.open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    EXPECT_EQ(alone.detailTransition(), QStringLiteral("none"));
}

TEST(RoomLink, TheLibraryReadsTheRoomsNavigationAndNavigatesThroughIt)
{
    FakeRoom room;
    LibrarySource source;
    source.setData(libraryData());
    LibraryState* state = LibraryState::of(&room);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(LibraryState::of(&room), state);
    state->setSource(&source);
    QSignalSpy changed(state, &LibraryState::changed);

    // Every navigating action is the room's; what the pages read is the room's at once.
    const struct {
        std::function<void()> act;
        QString call;
    } cases[] = {
        { [&] { state->open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0); },
            QStringLiteral("open 4") },
        { [&] { state->setMode(6); }, QStringLiteral("mode 6") },
        { [&] { state->selectPattern(QStringLiteral("HD")); }, QStringLiteral("pattern HD") },
        { [&] { state->openPack(QStringLiteral("VE")); }, QStringLiteral("pack VE") },
        { [&] { state->back(); }, QStringLiteral("back") },
        { [&] { state->selectTab(2); }, QStringLiteral("tab 2") },
        { [&] { state->setRoute(QStringLiteral("favorites")); }, QStringLiteral("go favorites") },
    };
    for (const auto& c : cases) {
        room.calls.clear();
        c.act();
        EXPECT_EQ(room.calls, QStringList { c.call });
        EXPECT_EQ(state->route(), room.route);
        EXPECT_EQ(state->tab(), room.tab);
        EXPECT_EQ(state->mode(), room.mode);
        EXPECT_EQ(state->songId(), room.songId);
        EXPECT_EQ(state->pattern(), room.pattern);
    }
    EXPECT_GE(changed.count(), 6);
    // The pack is the room's to open: the library alone changed nothing.
    EXPECT_FALSE(state->placeSaved());
    EXPECT_FALSE(state->grid());

    // Asked by the room, the library saves the place the room hands it and puts it back.
    LibraryNavigation at = state->navigation();
    at.route = "detail";
    const Catalog* catalog = &source.data().catalog->get();
    EXPECT_FALSE(state->showPack("NOPE", at, catalog));
    EXPECT_FALSE(state->placeSaved());
    ASSERT_TRUE(state->showPack("VE", at, catalog));
    EXPECT_TRUE(state->placeSaved());
    EXPECT_TRUE(state->grid());
    EXPECT_EQ(state->takePendingPack(), QStringLiteral("VE"));
    const std::optional<RestoredPlace> restored = state->restorePlace(catalog);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->place.songId, 4);
    EXPECT_TRUE(restored->songKnown);
    EXPECT_FALSE(state->placeSaved());
    EXPECT_FALSE(state->grid());
    EXPECT_FALSE(state->restorePlace(catalog).has_value());
}

} // namespace
} // namespace djmax::ui
