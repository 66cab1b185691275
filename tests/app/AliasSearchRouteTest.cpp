#include "AppRoom.h"

#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/library/AliasSearch.h"
#include "djmax/ui/library/AliasSearchController.h"
#include "djmax/ui/library/LibraryData.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

namespace app {
namespace {

using djmax::ui::DjmaxRoomController;
using testing_support::pumpUntil;

QQuickItem* shown(QQuickItem* from, const QString& objectName)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, objectName, found);
    const auto at = std::find_if(
        found.begin(), found.end(), [](const QQuickItem* item) { return item->isVisible() && item->width() > 0; });
    return at == found.end() ? nullptr : *at;
}

void click(QQuickWindow& window, QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Key by key, as a user types; a window takes no key sequences.
void type(QQuickWindow& window, const char* text)
{
    for (const char* c = text; *c != 0; ++c) {
        QTest::keyClick(&window, *c);
    }
}

QString noteOf(const djmax::ui::AliasSearchController& page)
{
    return page.items()->items().at(0).payload.toMap().value(QStringLiteral("text")).toString();
}

djmax::ui::AliasSearch& searchOf(const fixtures::AppRoom& room)
{
    return room.screen<djmax::ui::LibraryRoom>(djmax::ui::LibraryRoom::kScreen)->search();
}

// The room as the app builds it, over a small catalog whose 4B snapshot belongs to the player.
class AliasSearchRouteTest : public ::testing::Test {
protected:
    AliasSearchRouteTest() { app_.publish(djmax::ui::test::libraryData()); }

    fixtures::AppRoom app_;
    DjmaxRoomController& room_ = app_.room();
};

TEST_F(AliasSearchRouteTest, TheToolboxOpensTheSearchAndTypingFindsSongsAndRecords)
{
    djmax::ui::testing::RoomView view(room_, QSize(420, 760));
    ASSERT_NE(view.root(), nullptr) << view.error().toStdString();
    QQuickWindow& window = view.window();
    room_.selectTab(djmax::ui::tabs::TOOLBOX);
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("toolboxAlias")) != nullptr; }));

    click(window, shown(view.root(), QStringLiteral("toolboxAlias")));
    EXPECT_EQ(room_.location()->route(), QStringLiteral("alias-search"));
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("aliasField")) != nullptr; }));
    EXPECT_NE(shown(view.root(), QStringLiteral("alias-empty")), nullptr) << "the hint while nothing is typed";

    // Every key lands in the field, also those typed after the first matches arrived.
    QQuickItem* field = shown(view.root(), QStringLiteral("aliasField"));
    click(window, field);
    type(window, "d");
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("alias-record:4:SC")) != nullptr; }));
    type(window, "ual");
    ASSERT_TRUE(pumpUntil([&] { return searchOf(app_).query() == "dual"; }));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("dual"));
    ASSERT_TRUE(pumpUntil([&] { return searchOf(app_).current(); }));
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("alias-record:4:SC")) != nullptr; }));
    EXPECT_EQ(shown(view.root(), QStringLiteral("alias-song:1")), nullptr) << "Airwave does not match";
    QQuickItem* list = shown(view.root(), QStringLiteral("aliasSearchPage"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->property("atYBeginning").toBool()) << "the field stays in view while the matches change";

    // A record card opens the song's detail on its chart, and back returns to the search as it was.
    click(window, shown(view.root(), QStringLiteral("alias-record:4:SC")));
    EXPECT_EQ(room_.location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(room_.location()->songId(), 4);
    EXPECT_EQ(room_.location()->pattern(), QStringLiteral("SC"));
    EXPECT_EQ(room_.location()->origin(), QStringLiteral("alias-search"));
    EXPECT_EQ(room_.location()->detailTransition(), QStringLiteral("card"));
    room_.back();
    EXPECT_EQ(room_.location()->route(), QStringLiteral("alias-search"));
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("aliasField")) != nullptr; }));
    EXPECT_EQ(shown(view.root(), QStringLiteral("aliasField"))->property("text").toString(), QStringLiteral("dual"));
}

TEST_F(AliasSearchRouteTest, ASongWithoutRecordsOpensWithoutAChartAndNothingMatchedSaysSo)
{
    djmax::ui::AliasSearch& feed = searchOf(app_);
    room_.go(QStringLiteral("alias-search"));
    djmax::ui::AliasSearchController& page = *feed.page();

    // "Enemy Storm" has no record of the player.
    feed.setQuery("enemy");
    ASSERT_TRUE(pumpUntil([&] { return feed.current(); }));
    ASSERT_EQ(page.items()->rowCount(), 1);
    EXPECT_EQ(page.items()->items().at(0).key, QStringLiteral("alias-song:5"));
    page.openItem(QStringLiteral("alias-song:5"));
    EXPECT_EQ(room_.location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(room_.location()->songId(), 5);
    EXPECT_EQ(room_.location()->detailTransition(), QStringLiteral("jacket"));
    room_.back();

    feed.setQuery("zzz");
    ASSERT_TRUE(pumpUntil([&] { return feed.current(); }));
    ASSERT_EQ(page.items()->rowCount(), 1);
    EXPECT_EQ(page.items()->items().at(0).key, QStringLiteral("alias-empty"));
    EXPECT_EQ(noteOf(page), QStringLiteral("没有匹配的歌曲"));

    // Blanks are no query: the hint shows at once, without a search.
    feed.setQuery("   ");
    EXPECT_TRUE(feed.current());
    ASSERT_EQ(page.items()->rowCount(), 1);
    EXPECT_EQ(noteOf(page), QStringLiteral("输入中文别名、简称或曲名，查看对应歌曲与已查成绩。"));
}

// Over the whole catalog: a longer query's matches replace a long list, whose rows move about; the
// list shows the new matches from their top, under the field.
TEST(AliasSearchRouteLongLists, ANarrowerQueryShowsItsMatchesFromTheTop)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    djmax::AppData data = djmax::ui::testing::initializedData();
    data.catalog = fixture.catalog;
    for (const djmax::Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, snapshot);
    }
    data.preferences.userNo = testing_support::DjmaxFixture::kUserNo;
    fixtures::AppRoom app;
    app.publish(data);
    DjmaxRoomController& room = app.room();
    djmax::ui::testing::RoomView view(room, QSize(420, 760));
    ASSERT_NE(view.root(), nullptr) << view.error().toStdString();
    room.go(QStringLiteral("alias-search"));
    ASSERT_TRUE(pumpUntil([&] { return shown(view.root(), QStringLiteral("aliasField")) != nullptr; }));
    click(view.window(), shown(view.root(), QStringLiteral("aliasField")));
    djmax::ui::AliasSearch& feed = searchOf(app);
    QQuickItem* list = shown(view.root(), QStringLiteral("aliasSearchPage"));
    ASSERT_NE(list, nullptr);
    for (const char* key : { "n", "o", "v" }) {
        SCOPED_TRACE(key);
        type(view.window(), key);
        ASSERT_TRUE(pumpUntil([&] { return feed.current() && feed.page()->items()->rowCount() > 1; }));
        (void)pumpUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_TRUE(list->property("atYBeginning").toBool());
        EXPECT_NE(shown(view.root(), QStringLiteral("aliasField")), nullptr);
    }
}

} // namespace
} // namespace app
