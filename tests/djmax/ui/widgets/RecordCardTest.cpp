/*
 * Shows a record card in an offscreen scene for both shades and checks its texts, its wide and
 * compact layouts, rank, note, taps and colours. Record and song are properties of the scene's
 * root that the card is bound to, so a test changes the root and reads the card's named items. The
 * last test builds its own scene, because there the card's width has to change after loading.
 */
#include "djmax/domain/Record.h"
#include "djmax/domain/Song.h"

#include "DjmaxScene.h"
#include "support/qt/MessageTrap.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace djmax::ui {
namespace {

using namespace testing;

// Only score and DJ POWER vary between tests. The fixed title 42 and pattern MX are what the
// expected fallback title and the badge name "difficulty-badge:MX" rest on.
QVariant recordValue(double score, std::optional<double> djpower)
{
    Record record;
    record.title = 42;
    record.pattern = "MX";
    record.level = 12;
    record.score = score;
    record.djpower = djpower;
    return QVariant::fromValue(record);
}

class RecordCardTest : public ::testing::TestWithParam<Shade> {
protected:
    // `extra` is pasted between the card's braces, so it may hold further QML properties such as
    // "rank: 7".
    void load(int width, const char* extra = "")
    {
        const QByteArray qml = QByteArray(R"(Item {
            property var record
            property var song: null
            RecordCard { objectName: "card"; width: )")
            + QByteArray::number(width) + "; record: parent.record; song: parent.song; " + extra + " }\n}";
        ASSERT_TRUE(loadDjmaxWidget(scene, qml.constData(), sceneTheme(GetParam()), { 420, 200 }));
        // Assigned only after loading, so the card is created with an undefined record and its
        // bindings must take up the later value.
        scene.root()->setProperty("record", recordValue(100, 12.345));
    }
    // Qt reports `visible` as false also when an ancestor is hidden, so this tells whether the
    // item can be seen, not merely what was set on it.
    [[nodiscard]] bool shown(const char* objectName) const { return propertyOf(scene, objectName, "visible").toBool(); }

    OffscreenScene scene;
};

TEST_P(RecordCardTest, ShowsTheRecordsTexts)
{
    load(360);
    // With no song set, the title falls back to the record's number.
    EXPECT_EQ(textOf(scene, "recordTitle"), QStringLiteral("曲目 42"));
    EXPECT_EQ(textOf(scene, "recordRate"), QStringLiteral("100.00%"));
    EXPECT_EQ(textOf(scene, "recordPowerWide"), QStringLiteral("12.35 DJP"));
    EXPECT_EQ(propertyOf(scene, "recordTitle", "maximumLineCount").toInt(), 1);
    // Without a song there is no name to abbreviate, so the placeholder shows the dash.
    EXPECT_EQ(propertyOf(scene, "jacketPlaceholder", "text").toString(), QStringLiteral("—"));
    // At least 124 dp high, the texts decide; the jacket takes the card's height.
    const QRectF card = bounds(scene, "card");
    EXPECT_GE(card.height(), 124);
    EXPECT_EQ(bounds(scene, "recordJacket"), QRectF(0, 0, 124, card.height()));
    // The texts start 12 dp to the right of the 124 dp jacket.
    EXPECT_EQ(bounds(scene, "recordTitle").left(), 136);
    EXPECT_TRUE(itemNamed(scene, "difficulty-badge:MX")->isVisible());

    Song song;
    song.title = 42;
    song.name = "Airwave";
    // Setting the song alone must replace the fallback title; the record stays as it was.
    scene.root()->setProperty("song", QVariant::fromValue(song));
    EXPECT_EQ(textOf(scene, "recordTitle"), QStringLiteral("Airwave"));

    // A record without DJ POWER keeps the field and fills it with a dash.
    scene.root()->setProperty("record", recordValue(99.87, std::nullopt));
    EXPECT_EQ(textOf(scene, "recordRate"), QStringLiteral("99.87%"));
    EXPECT_EQ(textOf(scene, "recordPowerWide"), QStringLiteral("—"));
}

TEST_P(RecordCardTest, WideLayoutKeepsTheDjPowerInTheScoreRow)
{
    // 308 dp of card leave exactly 160 dp of content.
    load(308);
    // The 160 dp are 308 less the jacket's 124 and a 12 dp margin on either side of the texts.
    // That is the smallest content width that does not count as compact.
    EXPECT_TRUE(shown("recordPowerWide"));
    EXPECT_FALSE(shown("recordPowerCompact"));
    EXPECT_FALSE(shown("recordNote"));
    EXPECT_NEAR(bounds(scene, "recordPowerWide").right(), 308 - 12, 0.5);
}

TEST_P(RecordCardTest, CompactLayoutMovesTheDjPowerBesideTheDifficulty)
{
    // One dp less leaves 159 dp of content, just under the limit of 160.
    load(307);
    EXPECT_FALSE(shown("recordPowerWide"));
    EXPECT_TRUE(shown("recordPowerCompact"));
    EXPECT_EQ(textOf(scene, "recordPowerCompact"), QStringLiteral("12.35 DJP"));
    const QRectF badge = bounds(scene, "difficulty-badge:MX");
    const QRectF power = bounds(scene, "recordPowerCompact");
    // Equal centre heights, within 1 dp, show that both items share a row; the next check puts the
    // DJ POWER to the right of the badge.
    EXPECT_NEAR(power.center().y(), badge.center().y(), 1);
    EXPECT_GT(power.left(), badge.right());
}

TEST_P(RecordCardTest, ARankTakesTheCornerAndShortensTheTitle)
{
    load(360, "rank: 7; note: '距 B30 还差 0.51 DJP，这是一条很长很长很长很长很长的备注'");
    EXPECT_EQ(textOf(scene, "recordRank"), QStringLiteral("7"));
    // The 28 dp box keeps 8 dp from the top and right edges, so it spans 324 to 352 dp across.
    EXPECT_EQ(bounds(scene, "recordRank"), QRectF(360 - 8 - 28, 8, 28, 28));
    EXPECT_EQ(propertyOf(scene, "recordTitle", "rightPadding").toReal(), 30);
    // The note sits in the difficulty row, cut with an ellipsis on one line.
    EXPECT_TRUE(shown("recordNote"));
    EXPECT_TRUE(propertyOf(scene, "recordNote", "truncated").toBool());
    EXPECT_LE(bounds(scene, "recordNote").right(), 360 - 12 + 0.5);
    EXPECT_EQ(propertyOf(scene, "recordNote", "lineCount").toInt(), 1);

    // The wrapped nullptr arrives in QML as null, which removes the rank; the title's extra
    // padding must go with it.
    itemNamed(scene, "card")->setProperty("rank", QVariant::fromValue(nullptr));
    EXPECT_FALSE(shown("recordRank"));
    EXPECT_EQ(propertyOf(scene, "recordTitle", "rightPadding").toReal(), 0);
}

TEST_P(RecordCardTest, ATapAnywhereClicksOnce)
{
    load(360, "rank: 3");
    // The string form of the signal is needed because `clicked` is not a member of QQuickItem, the
    // C++ type at hand.
    QSignalSpy clicks(itemNamed(scene, "card"), SIGNAL(clicked()));
    // The points hit the jacket, the rank box and the text area. A part that swallowed the tap, or
    // reported it a second time, would move the count away from 3.
    for (const QPoint at : { QPoint(20, 20), QPoint(340, 20), QPoint(200, 100) }) {
        QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(clicks.count(), 3);
}

TEST_P(RecordCardTest, DrawsOnThePanelWithTheJacketFadingIn)
{
    load(360);
    const design::Palette palette = sceneTheme(GetParam()).palette;
    const QImage image = scene.render();
    // This point lies to the right of the jacket, which ends at 124 dp, so the plain panel colour
    // must show there exactly.
    EXPECT_EQ(image.pixel(250, 110), qcolor(palette.panel).rgb());
    // The right edge of the jacket has faded into the panel; its left still shows the line colour.
    EXPECT_TRUE(near(image.pixel(122, 60), qcolor(palette.panel).rgb(), 6));
    EXPECT_TRUE(near(image.pixel(10, 60), qcolor(palette.line).rgb(), 2));
}

// A SELECTION 10 row: rank, DJ POWER and the gap note. Lists give their rows a width only after
// making them, so the card starts narrow and then widens to the list's, as it does on the board.
TEST_P(RecordCardTest, ASelectionRowReadsWholeFromTheNarrowestBoardWidthUp)
{
    // Must exist before the scene loads so that warnings from the first layout are caught as well.
    // It is read once at the end and so covers all the widths.
    testing_support::MessageTrap trap;
    // The width is a root property here, not a number written into the QML as in load(), so that
    // one living card can be resized.
    const char* const qml = R"(Item {
        property var record
        property real cardWidth: 0
        RecordCard { objectName: "card"; width: parent.cardWidth; record: parent.record; rank: 2; note: "差 0.00 DJP" }
    })";
    ASSERT_TRUE(loadDjmaxWidget(scene, qml, sceneTheme(GetParam()), { 1100, 200 }));
    scene.root()->setProperty("record", recordValue(100, 95.55));
    // 368 dp is the board's row in a window of 400 dp, 388 dp in the list pane beside a route.
    for (const int width : { 368, 388, 420, 700, 1060 }) {
        SCOPED_TRACE(width);
        // The card shrinks to 0 before it takes each width, and the layout settles after both
        // steps. A layout that kept anything from its narrow state would fail the checks below.
        for (const int step : { 0, width }) {
            scene.root()->setProperty("cardWidth", step);
            settle(scene);
        }
        const QRectF rate = bounds(scene, "recordRate");
        const QRectF power = bounds(scene, "recordPowerWide");
        const QRectF note = bounds(scene, "recordNote");
        EXPECT_EQ(textOf(scene, "recordPowerWide"), QStringLiteral("95.55 DJP"));
        EXPECT_EQ(propertyOf(scene, "recordPowerWide", "lineCount").toInt(), 1);
        // implicitWidth is what the text needs on one line. An item narrower than that would have
        // to wrap or cut it; half a dp is allowed for rounding.
        EXPECT_GE(power.width(), propertyOf(scene, "recordPowerWide", "implicitWidth").toReal() - 0.5);
        EXPECT_GT(power.left(), rate.right());
        EXPECT_NEAR(power.right(), width - 12, 0.5);
        // Unlike the long note of the rank test, this one must fit whole, even in the narrowest
        // row.
        EXPECT_FALSE(propertyOf(scene, "recordNote", "truncated").toBool());
        EXPECT_GE(note.width(), propertyOf(scene, "recordNote", "implicitWidth").toReal() - 0.5);
        EXPECT_LE(note.right(), width - 12 + 0.5);
        EXPECT_GT(note.left(), bounds(scene, "difficulty-badge:MX").right());
    }
    EXPECT_TRUE(trap.matching(QStringLiteral("Binding loop")).isEmpty())
        << trap.matching(QStringLiteral("Binding loop")).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, RecordCardTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
