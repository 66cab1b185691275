#include "ui/room/OverlayRoom.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace ui::room {
namespace {

/// A room that writes down what it was told, and what it saw, in order.
class DiaryRoom : public OverlayRoom {
public:
    DiaryRoom()
        : OverlayRoom(QStringLiteral("diary"), QUrl(QStringLiteral("qrc:/Diary.qml")), nullptr)
    {
        connect(
            this, &OverlayRoom::openChanged, this, [this] { entries.push_back(open() ? "told open" : "told closed"); });
    }

    [[nodiscard]] bool signedIn() const override { return true; }

    std::vector<std::string> entries;

private:
    void prepareOpen() override { entries.push_back(open() ? "prepare open" : "prepare closed"); }
    void followOpen() override { entries.push_back(open() ? "follow open" : "follow closed"); }
};

TEST(OverlayRoomTest, EachOpeningOfAClosedRoomIsANewGeneration)
{
    DiaryRoom room;
    EXPECT_FALSE(room.open());
    EXPECT_EQ(room.generation(), 0);

    room.openRoom();
    room.openRoom();
    EXPECT_TRUE(room.open());
    EXPECT_EQ(room.generation(), 1);

    room.closeRoom();
    EXPECT_FALSE(room.open());
    EXPECT_EQ(room.generation(), 1);

    room.openRoom();
    EXPECT_EQ(room.generation(), 2);
}

TEST(OverlayRoomTest, TheRoomPreparesBeforeAnyoneIsToldAndFollowsAfter)
{
    DiaryRoom room;
    room.closeRoom();
    room.openRoom();
    room.openRoom();
    room.closeRoom();
    room.closeRoom();

    const std::vector<std::string> expected { "prepare open", "told open", "follow open", "prepare closed",
        "told closed", "follow closed" };
    EXPECT_EQ(room.entries, expected);
}

TEST(OverlayRoomTest, TheRoomKeepsItsNameAndPage)
{
    DiaryRoom room;
    EXPECT_EQ(room.name(), QStringLiteral("diary"));
    EXPECT_EQ(room.page(), QUrl(QStringLiteral("qrc:/Diary.qml")));
    EXPECT_TRUE(room.canDismiss());
}

} // namespace
} // namespace ui::room
