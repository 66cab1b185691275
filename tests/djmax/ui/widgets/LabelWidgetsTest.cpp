/*
 * Loads jackets, difficulty labels and filter chips into an offscreen scene and checks their
 * properties, geometry and rendered pixels, once per theme. Each test loads a QML snippet, finds
 * items by object name and compares their colours with the palette of the theme it runs under or
 * with the difficulty colour functions. Several tests then change a property on the loaded item,
 * which checks that the bindings follow. The scene belongs to the fixture, so each test starts
 * with a new one.
 */
#include "djmax/data/ResourceData.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/DifficultyColors.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "ui/design/Theme.h"

#include "DjmaxScene.h"

#include <QQmlProperty>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace djmax::ui {
namespace {

using namespace testing;

class LabelWidgets : public ::testing::TestWithParam<Shade> {
protected:
    [[nodiscard]] SceneTheme theme() const { return sceneTheme(GetParam()); }
    [[nodiscard]] design::Palette palette() const { return theme().palette; }

    OffscreenScene scene;
};

// The archive address is set on completion, before a test assigns a song. Tests write `song` on
// the root, and the binding passes it on to the Jacket.
constexpr const char* kJacket = R"(Item {
    property var song: null
    Component.onCompleted: DjmaxWidgets.archiveBaseUrl = "https://archive.example/"
    Jacket { objectName: "jacket"; width: 124; height: 124; song: parent.song }
})";

// Wrapped in a QVariant so that it can be assigned to the `var` property; `title` is the number
// that appears in the jacket's address.
QVariant songVariant(std::int32_t id, std::string name)
{
    Song song;
    song.title = id;
    song.name = std::move(name);
    return QVariant::fromValue(song);
}

TEST_P(LabelWidgets, JacketWithoutASongShowsADashAndRequestsNothing)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kJacket, theme()));
    EXPECT_EQ(textOf(scene, "jacketPlaceholder"), QStringLiteral("—"));
    // An empty source means that the image has nothing to load.
    EXPECT_TRUE(propertyOf(scene, "jacketImage", "source").toUrl().isEmpty());
    EXPECT_EQ(propertyOf(scene, "jacketPlaceholder", "color").value<QColor>(), qcolor(palette().muted));
    // A point near the corner shows the background and not the dash.
    EXPECT_EQ(scene.render().pixel(4, 4), qcolor(palette().line).rgb());
}

TEST_P(LabelWidgets, JacketAsksTheAppsProviderForTheArchiveUnlessTheResourcesNameAPicture)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kJacket, theme()));
    scene.root()->setProperty("song", songVariant(42, "Airwave"));
    // The placeholder is the first two characters of the name, here "Ai" from "Airwave".
    EXPECT_EQ(textOf(scene, "jacketPlaceholder"), QStringLiteral("Ai"));
    // The address travels as one segment, so its own "/", "?" and "%" stay part of it.
    EXPECT_EQ(propertyOf(scene, "jacketImage", "source").toUrl(),
        QUrl(QStringLiteral("image://jackets/https%3A%2F%2Farchive.example%2Fs3%2Fimages%2Fjackets%2F42.jpg")));

    auto data = std::make_shared<ResourceData>();
    // Keyed by the song's title as text. This address already holds "%20", whose percent sign is
    // encoded again as "%2520" below, so decoding the segment once gives back exactly this text.
    data->jackets.insertOrAssign("42", "https://img.example/j/a%20b.png?v=2");
    Supplement supplement;
    supplement.koreanName = "에어웨이브";
    data->supplements.insertOrAssign("42", supplement);
    // Set while the jacket is already showing, so the source and the placeholder must both update
    // in place. The Korean name now takes precedence for the placeholder.
    scene.theme()->setResources(QVariant::fromValue(SharedResourceData(data)));
    EXPECT_EQ(propertyOf(scene, "jacketImage", "source").toUrl(),
        QUrl(QStringLiteral("image://jackets/https%3A%2F%2Fimg.example%2Fj%2Fa%2520b.png%3Fv%3D2")));
    EXPECT_EQ(textOf(scene, "jacketPlaceholder"), QStringLiteral("에어"));
}

TEST_P(LabelWidgets, JacketKeepsItsPlaceholderWhereNoProviderServesIt)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kJacket, theme()));
    scene.root()->setProperty("song", songVariant(42, "Airwave"));
    QQuickItem* image = itemNamed(scene, "jacketImage");
    ASSERT_NE(image, nullptr);
    // The engine reports the missing provider from its loader thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 3; }, 5000)) << "Image.Error";

    // Rendered only after the image has reported its error, so the frame shows the lasting state
    // and not the loading one.
    const QImage frame = scene.render();
    EXPECT_EQ(frame.pixel(4, 4), qcolor(palette().line).rgb());
    // The tolerance of 40 allows for glyph edges that are blended with the background.
    EXPECT_TRUE(anyPixelNear(frame, bounds(scene, "jacketPlaceholder").toRect(), qcolor(palette().muted).rgb(), 40));
}

TEST_P(LabelWidgets, DifficultyLabelShowsCodeLevelAndFloor)
{
    ASSERT_TRUE(loadDjmaxWidget(
        scene, "Row { DifficultyLabel { objectName: 'label'; pattern: 'MX'; level: 12; floor: '12.5' } }", theme()));
    EXPECT_EQ(textOf(scene, "difficultyCode"), QStringLiteral("MX"));
    EXPECT_TRUE(propertyOf(scene, "difficultyCode", "visible").toBool());
    EXPECT_EQ(propertyOf(scene, "difficultyCode", "color").value<QColor>(), QColor(0x10, 0x23, 0x3F));
    EXPECT_EQ(textOf(scene, "difficultyLevel"), QStringLiteral("12"));
    EXPECT_EQ(propertyOf(scene, "difficultyLevel", "color").value<QColor>(), qcolor(palette().text));
    // A numeric floor gets an "F" inside the brackets. Text that is no number, such as the one set
    // further down, gets the brackets alone.
    EXPECT_EQ(textOf(scene, "difficultyFloor"), QStringLiteral("(12.5F)"));
    EXPECT_EQ(bounds(scene, "difficultyLevel").left(), bounds(scene, "difficultyCode").right() + 5);
    // The code's colour is the bright one on either theme.
    const QRectF code = bounds(scene, "difficultyCode");
    // One pixel in from the left edge at half height lands on the fill, clear of the letters.
    EXPECT_EQ(
        scene.render().pixel(int(code.left()) + 1, int(code.center().y())), qcolor(difficultyColorDark("MX")).rgb());

    QQuickItem* label = itemNamed(scene, "label");
    label->setProperty("floor", QStringLiteral("上"));
    EXPECT_EQ(textOf(scene, "difficultyFloor"), QStringLiteral("(上)"));
    // A floor of nothing but spaces counts as none and hides the item.
    label->setProperty("floor", QStringLiteral("  "));
    EXPECT_FALSE(propertyOf(scene, "difficultyFloor", "visible").toBool());
}

TEST_P(LabelWidgets, DifficultyTileIsASquareBadge)
{
    // A Row places its children without resizing them, so the tile keeps its own size.
    ASSERT_TRUE(loadDjmaxWidget(scene, "Row { DifficultyLabel { pattern: 'SC'; level: 15; tile: true } }", theme()));
    const QRectF badge = bounds(scene, "difficulty-badge:SC");
    EXPECT_EQ(badge.size(), QSizeF(22, 22));
    EXPECT_FALSE(propertyOf(scene, "difficultyCode", "visible").toBool());
    EXPECT_FALSE(propertyOf(scene, "difficultyFloor", "visible").toBool());
    // Three pixels in from the corner is inside the fill and away from the badge's centre.
    EXPECT_EQ(
        scene.render().pixel(int(badge.left()) + 3, int(badge.top()) + 3), qcolor(difficultyColorDark("SC")).rgb());
}

// The order matters: the tests index the chip labels by position, MX first and HD second. Selected
// and unselected chips are mixed so that both looks are covered.
constexpr const char* kChips = R"(Row {
    spacing: 4
    DifficultyFilterChip { objectName: "mx"; pattern: "MX"; selected: true }
    DifficultyFilterChip { objectName: "hd"; pattern: "HD"; selected: false }
    AchievementFilterChip { kind: "mc"; selected: false }
    AchievementFilterChip { kind: "PP"; selected: true }
})";

TEST_P(LabelWidgets, DifficultyChipsFollowTheirColours)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kChips, theme(), { 600, 100 }));
    const bool dark = GetParam() == Shade::Dark;
    QQuickItem* mx = itemNamed(scene, "mx");
    // A selected chip is filled and bordered in the bright colour under either theme.
    EXPECT_EQ(mx->property("color").value<QColor>(), qcolor(difficultyColorDark("MX")));
    EXPECT_EQ(
        QQmlProperty::read(mx, QStringLiteral("border.color")).value<QColor>(), qcolor(difficultyColorDark("MX")));
    QQuickItem* hd = itemNamed(scene, "hd");
    // An unselected chip has a fully transparent fill, and its border and label follow the theme.
    EXPECT_EQ(hd->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(
        QQmlProperty::read(hd, QStringLiteral("border.color")).value<QColor>(), qcolor(difficultyColor("HD", dark)));
    const auto labels = itemsNamed(scene, "chipLabel");
    // An assertion, since the lines below index into the list.
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[0]->property("color").value<QColor>(), QColor(0x10, 0x23, 0x3F));
    EXPECT_EQ(labels[1]->property("color").value<QColor>(), qcolor(difficultyColor("HD", dark)));
}

TEST_P(LabelWidgets, AchievementChipsCarryTheirTagsAndIcons)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kChips, theme(), { 600, 100 }));
    const bool dark = GetParam() == Shade::Dark;
    QQuickItem* mc = itemNamed(scene, "achievement:mc");
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->property("text").toString(), QStringLiteral("MAX COMBO"));
    // Unselected, so the border carries the colour, and it differs between the themes. The
    // selected PERFECT PLAY chip below has the same fill in both.
    EXPECT_EQ(QQmlProperty::read(mc, QStringLiteral("border.color")).value<QColor>(),
        dark ? QColor(0x36, 0xB9, 0xFF) : QColor(0x00, 0x6C, 0xA5));
    // Any kind but "mc" is PERFECT PLAY, tagged with the kind as given.
    QQuickItem* pp = itemNamed(scene, "achievement:PP");
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(pp->property("text").toString(), QStringLiteral("PERFECT PLAY"));
    EXPECT_EQ(pp->property("color").value<QColor>(), QColor(0xFF, 0x52, 0x82));

    QQuickItem* mcIcon = itemNamed(scene, "achievement-icon:mc");
    QQuickItem* ppIcon = itemNamed(scene, "achievement-icon:PP");
    ASSERT_NE(mcIcon, nullptr);
    ASSERT_NE(ppIcon, nullptr);
    // Each icon is cut from its picture by a clip rectangle of its own size, 64 by 65 here and 77
    // by 78 for the other.
    EXPECT_EQ(mcIcon->property("sourceClipRect").toRectF(), QRectF(478, 79, 64, 65));
    EXPECT_EQ(ppIcon->property("sourceClipRect").toRectF(), QRectF(473, 72, 77, 78));
    // Fitted into 28 dp without stretching.
    EXPECT_LE(mcIcon->property("paintedWidth").toReal(), 28);
    // 64 / 65 is about 0.985; the tolerance leaves room for painted sizes that are not exact.
    EXPECT_NEAR(
        mcIcon->property("paintedWidth").toReal() / mcIcon->property("paintedHeight").toReal(), 64.0 / 65, 0.02);
    EXPECT_EQ(propertyOf(scene, "achievement:mc", "labelSize").toInt(), 12);
}

TEST_P(LabelWidgets, ChipsPassTapsOnAndKeepTheirLook)
{
    ASSERT_TRUE(loadDjmaxWidget(scene, kChips, theme(), { 600, 100 }));
    QQuickItem* hd = itemNamed(scene, "hd");
    // The string form of SIGNAL looks the signal up by name, which is needed as the item is known
    // here only as a QQuickItem.
    QSignalSpy clicks(hd, SIGNAL(clicked()));
    QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {}, bounds(scene, "hd").center().toPoint());
    EXPECT_EQ(clicks.count(), 1);
    // The chip does not toggle itself: a tap only emits clicked(), and whoever uses the chip has
    // to change `selected`.
    EXPECT_FALSE(hd->property("selected").toBool());
}

INSTANTIATE_TEST_SUITE_P(Themes, LabelWidgets, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
