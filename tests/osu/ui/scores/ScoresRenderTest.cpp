/*
 * Draws the scores pages from real QML over a test harness and checks which items show, how they
 * are coloured and sized, and how they move. Most tests build the harness, wait for its rows, then
 * load one page with the controller and view handed in as context properties. Results arrive
 * asynchronously, so the tests poll with a deadline and draw a frame between looks. Two tests take
 * a hand-driven animation clock instead of real time, and the last ones run the whole room to
 * follow a card's morph and the lists' scroll positions. Harnesses are declared before scenes
 * because the scenes refer to them.
 */
#include "ScoresHarness.h"

#include "osu/ui/presentation/ScoreColors.h"
#include "osu/ui/presentation/desktop/DesktopArtworkPictures.h"
#include "osu/ui/root/OsuRoomController.h"
#include "osu/ui/scores/ScoresScreen.h"

#include "core/async/StateFlow.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/RoomPages.h"

#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Palette.h"
#include "ui/design/QtColor.h"
#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/motion/Contrast.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <vector>

namespace osu::ui {
namespace {

namespace fs = std::filesystem;
using testing_support::findShownItem;
using testing_support::Look;
using testing_support::pumpUntil;

/// The app's "jackets" provider as the pages meet it: each picture through the image loader.
class TestJackets final : public QQuickImageProvider {
public:
    // Forcing asynchronous loading makes Qt call requestImage away from the GUI thread, so a slow
    // load does not block the frames that the tests keep drawing while they wait.
    explicit TestJackets(images::ImageLoaders& loaders)
        : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
        , loaders_(loaders)
    {
    }

    // The id is the picture's source in percent-encoded form and is decoded before it reaches the
    // loader, so "a%2Fb" is loaded as "a/b". The requested size goes along, and the size reported
    // back is that of the image the loader returned.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        // The caller is Qt's own loading code, so an exception from the loader has to end here
        // rather than unwind through it.
        try {
            const QImage image = loaders_.get()->load(QUrl::fromPercentEncoding(id.toUtf8()).toStdString(), requested);
            *size = image.size();
            return image;
        } catch (const std::exception&) {
            // A null image is how a provider tells Qt Quick that the load failed. The Image
            // element then goes to its error status, and the size is left as it was.
            return {};
        }
    }

private:
    // Held by reference while the QML engine owns this provider, so the loaders must outlive the
    // engine. The tests get this by declaring the harness ahead of the scene.
    images::ImageLoaders& loaders_;
};

// A narrow and a wide size, 900 high both. Tests tell them apart by width, with 400 as the
// dividing line, so changed sizes must stay on their own sides of it.
constexpr auto kLooks = testing_support::everyLook({ 360, 900 }, { 1000, 900 });

/// A page of the scores screen in a scene of its own, over the harness.
class PageScene {
public:
    // The page argument is the name of a QML type and is pasted into the source as it stands. The
    // controller pointer is read right here, so the harness has to be built first. Reduced motion
    // is the default, which keeps these pages still while they are looked at.
    PageScene(testing::ScoresHarness& harness, const Look& look, const char* page, bool reduced = true)
    {
        // The engine takes ownership of the provider, so nothing here deletes it.
        scene.engine().addImageProvider(QStringLiteral("jackets"), new TestJackets(harness.loaders));
        // Context properties go in before the load, because the page's screen and view bindings
        // look these names up as the page is created.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testScreen"), harness.controller.get());
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testView"), &harness.view);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "gold", "");
        theme.reduced = reduced;
        // With "ScoresTabPage" the last line of the source reads ScoresTabPage { screen:
        // testScreen; view: testView }.
        loaded = scene.load(QByteArray("import QtQuick\nimport Scorvane.Osu.Scores\n") + page
                + " { screen: testScreen; view: testView }",
            theme, look.size);
        // A fatal assertion returns from its function and cannot be used in a constructor. The
        // failure is recorded here with the QML errors, and the test stops itself by asserting on
        // the loaded flag.
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
    }

    // Waits up to 15 seconds for an item to be shown and tells whether it came. Use it for things
    // that load; a plain shown() call looks once and may be too early.
    bool shows(const char* name)
    {
        // Each poll draws a frame before it looks, so layout and arriving pictures are taken in
        // between two looks.
        return pumpUntil(
            [&] {
                (void)scene.render();
                return findShownItem(scene.root(), QString::fromUtf8(name)) != nullptr;
            },
            std::chrono::seconds(15));
    }

    // Looks at the tree as the last frame left it, with neither a wait nor a new frame. The result
    // is null when no such item is shown, so callers check it or wait with shows() first.
    QQuickItem* shown(const char* name) { return findShownItem(scene.root(), QString::fromUtf8(name)); }

    // Draws one more frame and keeps it under a name made of state and look: state "tab" in a look
    // called "x" gives osu-scores-tab-x.png. Both parts are read as Latin-1, so they should stay
    // plain ASCII.
    void keep(const char* state, const char* look)
    {
        const QImage image = scene.render();
        testing_support::keepRender(
            image, QStringLiteral("osu-scores-%1-%2.png").arg(QString::fromLatin1(state), QString::fromLatin1(look)));
    }

    design::testing::OffscreenScene scene;
    bool loaded = false;
};

TEST(ScoresRender, TheScoresTabInEveryLook)
{
    // Each look gets a harness and a scene of its own, so no selection, route or loaded picture
    // carries over from the look before.
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        testing::ScoresHarness harness;
        harness.build();
        harness.showTab();
        // The rows are waited for before the page exists, so the page is created over a filled
        // list.
        ASSERT_TRUE(harness.loadedRows(20));
        // The trap is set before the page is created, so it also catches the warnings QML prints
        // while loading, such as binding errors.
        testing_support::MessageTrap trap;
        PageScene page(harness, look, "ScoresTabPage");
        ASSERT_TRUE(page.loaded);
        for (const char* name : { "osu-ruleset", "osu-player", "osu-player-pp", "osu-player-rank-value",
                 "osu-score-kind", "osu-score:official:Mania:false:5000:0", "scoreRowTitle", "scoreRowStars",
                 "scoreRowGrade", "modChip" }) {
            // A non-fatal check, so one run lists each name that is absent instead of stopping at
            // the first.
            EXPECT_TRUE(page.shows(name)) << name;
        }
        // The first card's artwork arrives off Main and draws under its text.
        EXPECT_TRUE(pumpUntil(
            [&] {
                (void)page.scene.render();
                // The item can be there before its picture is, so its own loaded property is asked
                // as well as its presence.
                QQuickItem* art = page.shown("scoreArtworkPicture");
                return art != nullptr && art->property("loaded").toBool();
            },
            std::chrono::seconds(15)));
        QQuickItem* pp = page.shown("scoreRowPp");
        // For the two sizes in use this means 24 pixels at a width of 360 and 29 at 1000.
        ASSERT_NE(pp, nullptr);
        // The narrow list is 328 dp wide, under 340: its figures are the compact ones.
        EXPECT_EQ(pp->property("font").value<QFont>().pixelSize(), look.size.width() < 400 ? 24 : 29);
        // One look is enough for an absence here, because the rows have already been waited for
        // and drawn above.
        EXPECT_EQ(page.shown("scoreRowRetry"), nullptr) << "official rows never retry";
        EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        page.keep("tab", look.name);
    }
}

TEST(ScoresRender, ThePlayerOverviewReadsWellInEveryLookWithItsFigureInTheAccent)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        testing::ScoresHarness harness;
        harness.build();
        harness.showTab();
        ASSERT_TRUE(harness.loadedRows(20));
        PageScene page(harness, look, "ScoresTabPage");
        ASSERT_TRUE(page.loaded);
        ASSERT_TRUE(page.shows("osu-player-rank-value"));
        // The same arguments as in PageScene, so the expected colours come from the palette the
        // page was given. If one call changes, the other has to follow.
        const design::Palette palette = design::paletteFor(look.dark, "gold", "");
        // The figure is not the raw accent but the accent adjusted to contrast with the panel
        // behind it. Comparing with the plain accent would fail in a look where that adjustment
        // changes the colour.
        const QColor figure = design::toQColor(motion::ensureContrast(palette.accent, palette.panel, look.dark));
        for (const char* name : { "osu-player-pp", "osu-player-pp-unit" }) {
            EXPECT_EQ(page.shown(name)->property("color").value<QColor>(), figure) << name;
        }
        // Both readability checks below use this one frame, so they judge the same pixels.
        const QImage frame = page.scene.render();
        QQuickItem* overview = page.shown("osu-player");
        ASSERT_NE(overview, nullptr);
        // Counted because the loop would pass without checking anything if no text were found. At
        // least eight texts must have been measured.
        int measured = 0;
        for (const auto& text : testing_support::measureTexts(frame, overview, QRectF(frame.rect()))) {
            ++measured;
            // 4.5 to 1 is the WCAG AA minimum for text of normal size, applied here to large text
            // too.
            EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
        }
        EXPECT_GE(measured, 8);
        // The global rank is painted in its tier's colours rather than laid out as text.
        const QQuickItem* rank = page.shown("osu-player-rank-value");
        // The item's bounds are taken to scene coordinates and rounded outwards to whole pixels,
        // so a box from 10.4 to 50.2 covers 10 to 51 and no edge of the figure is cut off.
        const QRect box = rank->mapRectToScene(QRectF(0, 0, rank->width(), rank->height())).toAlignedRect();
        EXPECT_TRUE(testing_support::textReadable(frame, box)) << "#1234 in the top 0.12 %";
    }
}

TEST(ScoresRender, AModPictureTakesItsGroupsColourByDefault)
{
    testing::ScoresHarness harness;
    design::testing::OffscreenScene scene;
    // Neither icon is given a colour, so what is read back below is the default that follows from
    // the acronym.
    ASSERT_TRUE(design::testing::loadWidget(scene,
        "import Scorvane.Osu.Presentation\nItem { OfficialModIcon { objectName: 'hidden'; acronym: 'HD' }"
        " OfficialModIcon { objectName: 'relax'; acronym: 'RX' } }",
        design::testing::sceneTheme(design::testing::Shade::Light), { 200, 100 }));
    for (const char* acronym : { "HD", "RX" }) {
        QQuickItem* icon = design::testing::itemNamed(scene, std::string_view(acronym) == "HD" ? "hidden" : "relax");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->property("color").value<QColor>(), QColor::fromRgba(modColor(acronym))) << acronym;
    }
}

TEST(ScoresRender, AModWithoutAPictureLeavesNoEmptySlotInItsChip)
{
    testing::ScoresHarness harness;
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(design::testing::loadWidget(scene,
        "import Scorvane.Osu.Presentation\nColumn { ModChip { objectName: 'none'; acronym: 'NM'; tone: 'grey' }"
        " ModChip { objectName: 'hidden'; acronym: 'HD'; tone: 'gold' } }",
        design::testing::sceneTheme(design::testing::Shade::Dark), { 200, 100 }));
    // Both chips hold a text item with the same object name, so the search starts inside the chip
    // asked for and not at the scene's root.
    const auto textOf = [&](const char* chip) {
        return testing_support::findItem(design::testing::itemNamed(scene, chip), QStringLiteral("modChipText"));
    };
    const QQuickItem* none = design::testing::itemNamed(scene, "none");
    // If the text is 20 wide the chip must be 32. A slot kept for a picture that does not exist
    // would make it wider and fail here.
    EXPECT_DOUBLE_EQ(none->implicitWidth(), textOf("none")->implicitWidth() + 12) << "the acronym alone, padded";
    const QQuickItem* hidden = design::testing::itemNamed(scene, "hidden");
    // The counterpart with a picture: 22 and 3 come on top of the text and its padding, so a text
    // 20 wide makes a chip of 57.
    EXPECT_DOUBLE_EQ(hidden->implicitWidth(), 22 + 3 + textOf("hidden")->implicitWidth() + 12);
}

TEST(ScoresRender, TheConnectPromptInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        testing::ScoresHarness harness;
        // The online service the harness came with is closed before its pointer is replaced.
        harness.online->close();
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", harness.keychain, "test.scorvane");
        // This has to happen before build(), so that the controller is made over the replacement.
        // The same storage object fills two of the parts.
        harness.online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<testing::NoTransport>(), core::systemClock()),
            storage, storage, nullptr, "", nullptr, true, nullptr, harness.scope, core::systemClock(),
            OsuSite(harness.site.origin()), {} });
        harness.build();
        harness.showTab();
        testing_support::MessageTrap trap;
        PageScene page(harness, look, "ScoresTabPage");
        ASSERT_TRUE(page.loaded);
        ASSERT_TRUE(page.shows("osu-config-required"));
        ASSERT_TRUE(page.shows("osu-config-required:action"));
        // Calls the button's clicked signal directly, so this covers what the button does and not
        // whether a pointer can reach it.
        QMetaObject::invokeMethod(page.shown("osu-config-required:action"), "clicked");
        // Comparing the whole list means that a second navigation from the one click would fail as
        // well.
        EXPECT_EQ(harness.routes, QStringList { QStringLiteral("api") });
        EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        page.keep("connect", look.name);
    }
}

TEST(ScoresRender, TheDetailPageInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        testing::ScoresHarness harness;
        harness.build();
        harness.showTab();
        ASSERT_TRUE(harness.loadedRows(20));
        // The score is opened on the controller before the page is created, so the detail page
        // finds a selection from its first binding on.
        harness.controller->openScore(0, harness.row(0).value(QStringLiteral("card")));
        ASSERT_TRUE(harness.controller->hasSelection());
        testing_support::MessageTrap trap;
        PageScene page(harness, look, "ScoreDetailPage");
        ASSERT_TRUE(page.loaded);
        for (const char* name : { "osu-score-hero", "beatmapHeroTitle", "beatmapHeroStatus", "osu-score-difficulty",
                 "osu-score-tag", "scoreSummaryGrade", "scoreSummaryPp", "osu-score-preview", "osu-score-analyse",
                 "osu-score-judgement-row", "osu-score-bpm", "osu-score-kind-line" }) {
            EXPECT_TRUE(page.shows(name)) << name;
        }
        EXPECT_TRUE(pumpUntil(
            [&] {
                (void)page.scene.render();
                // Only the picture item's presence is awaited here. It is polled apart from the
                // names above, since it depends on the image loader.
                return page.shown("officialImagePicture") != nullptr;
            },
            std::chrono::seconds(15)))
            << "the official artwork loads through the image loader";
        EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        page.keep("detail", look.name);
    }
}

TEST(ScoresRender, HoldingTheArtworkSavesItIntoThePicturesFolder)
{
    testing::ScoresHarness harness;
    testing_support::TempDir home;
    testing_support::TestClock clock;
    ::ui::ExportFolders folders { home / "Pictures" / "Scorvane", home / "shared", home / "tmp" };
    // Replaced before build(), so that the controller is made with this exporter.
    harness.pictures = std::make_shared<DesktopArtworkPictures>(folders, clock);
    harness.build();
    harness.showTab();
    ASSERT_TRUE(harness.loadedRows(20));
    harness.controller->openScore(0, harness.row(0).value(QStringLiteral("card")));
    testing_support::MessageTrap trap;
    // One look is enough here, since the test is about the saving and not about how the page is
    // drawn.
    PageScene page(harness, kLooks[2], "ScoreDetailPage");
    ASSERT_TRUE(page.loaded);
    ASSERT_TRUE(page.shows("detailArtworkPress"));
    QQuickItem* press = page.shown("detailArtworkPress");
    // Shortens the hold so the test need not sit through Qt's normal interval.
    press->setProperty("pressAndHoldInterval", 50);
    const QPoint middle = press->mapToScene(QPointF(press->width() / 2, press->height() / 2)).toPoint();
    // A real press is sent and kept down, because the hold is only recognised while the button
    // stays pressed. Releasing before the question opens would make it an ordinary click.
    QTest::mousePress(press->window(), Qt::LeftButton, {}, middle);
    QQuickItem* question = design::testing::itemNamed(page.scene, "detailArtworkQuestion");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return question->property("opened").toBool(); }));
    QTest::mouseRelease(press->window(), Qt::LeftButton, {}, middle);
    // The dialogs lie in the window's overlay, outside the page's tree.
    const auto inDialog = [](QQuickItem* dialog, const char* name) -> QQuickItem* {
        // Each dialog exposes its content through the surface property, and the search starts
        // there. The dialog must not be null, which is why both are asserted before use.
        return testing_support::findItem(dialog->property("surface").value<QQuickItem*>(), QString::fromUtf8(name));
    };
    QQuickItem* confirm = inDialog(question, "detailArtworkConfirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("保存到图片文件夹"));
    QMetaObject::invokeMethod(confirm, "clicked");
    QQuickItem* result = design::testing::itemNamed(page.scene, "detailArtworkResult");
    ASSERT_NE(result, nullptr);
    // The folder is read after the result dialog has opened, when the save has been reported.
    // Reading it sooner could count too few files, and directory_iterator throws if the folder
    // does not exist yet.
    ASSERT_TRUE(pumpUntil([&] { return result->property("opened").toBool(); }, std::chrono::seconds(20)));
    EXPECT_EQ(inDialog(result, "detailArtworkResultText")->property("text").toString(),
        QStringLiteral("曲绘已保存到图片文件夹"));
    std::size_t saved = 0;
    for (const auto& entry : fs::directory_iterator(folders.pictures)) {
        // Files with another extension count as 0, so the check is for exactly one PNG, whatever
        // else might lie beside it.
        saved += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(saved, 1u);
    QMetaObject::invokeMethod(inDialog(result, "detailArtworkResultClose"), "clicked");
    // Closing takes time, so the opened flag is polled instead of being read right after the
    // click.
    EXPECT_TRUE(pumpUntil([&] { return !result->property("opened").toBool(); }));
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
}

/// A detail artwork of the private server alone, over the asset host.
class PrivateArtworkScene {
public:
    // Needs no controller and no built harness: the service is put together from the harness's
    // parts, and the url decides which case of the asset host is met.
    PrivateArtworkScene(testing::ScoresHarness& harness, const std::string& url)
        : service({ harness.scope, harness.loaders, harness.hosts, nullptr, nullptr })
    {
        scene.engine().addImageProvider(QStringLiteral("jackets"), new TestJackets(harness.loaders));
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testService"), &service);
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testUrl"), QString::fromStdString(url));
        EXPECT_TRUE(design::testing::loadWidget(scene,
            "import Scorvane.Osu.Presentation\nItem { DetailArtwork { width: 360; height: 152; service: testService;"
            " url: testUrl; privateServer: true } }",
            design::testing::sceneTheme(design::testing::Shade::Dark), { 400, 200 }));
    }

    QQuickItem* shown(const char* name) { return findShownItem(scene.root(), QString::fromUtf8(name)); }

    // Declared before the scene and so destroyed after it. The QML holds a plain pointer to the
    // service and must be gone first.
    ArtworkService service;
    design::testing::OffscreenScene scene;
};

TEST(ScoresRender, APrivateArtworkFallsBackToThePlainCoverAndOffersARetryOnlyWhenAllFail)
{
    testing::ScoresHarness harness;
    {
        // Each case has a block of its own, so the first scene and its service are gone before the
        // second begins.
        PrivateArtworkScene fallback(
            harness, harness.assets.largeCover(testing_support::FakeOsuAssets::kMissingLargeSet));
        ASSERT_TRUE(pumpUntil(
            [&] {
                (void)fallback.scene.render();
                QQuickItem* picture = fallback.shown("privateDetailPicture");
                // Status 1 is Image.Ready in Qt Quick. Presence alone would not do, since an Image
                // is also there while it loads or after it failed.
                return picture != nullptr && picture->property("status").toInt() == 1;
            },
            std::chrono::seconds(15)));
        EXPECT_EQ(fallback.shown("privateDetailRetry"), nullptr);
    }
    {
        // Here no cover can be shown, so the retry has to appear and the picture has to stay away,
        // the reverse of the case above.
        PrivateArtworkScene broken(harness, harness.assets.largeCover(testing_support::FakeOsuAssets::kNotImageSet));
        ASSERT_TRUE(pumpUntil(
            [&] {
                (void)broken.scene.render();
                return broken.shown("privateDetailRetry") != nullptr;
            },
            std::chrono::seconds(15)));
        EXPECT_EQ(broken.shown("privateDetailPicture"), nullptr);
    }
}

TEST(ScoresRender, TheRefreshIconTurnsEvery900MsWhileLoadingAndNeverUnderReducedMotion)
{
    for (const bool reduced : { false, true }) {
        SCOPED_TRACE(reduced ? "reduced" : "in motion");
        // The driver comes before the scene, so the icon's animation runs on the test's clock from
        // its first frame.
        design::testing::ManualAnimationDriver driver;
        design::testing::OffscreenScene scene;
        ASSERT_TRUE(design::testing::loadWidget(scene,
            "import Scorvane.Osu.Scores\nItem { PlayerOverview { width: 360; overview: ({ name: 'P', spinning: true,"
            " ppInstant: true, ppText: '1.00', refreshEnabled: false, refreshDescription: '刷新中' }) } }",
            design::testing::sceneTheme(design::testing::Shade::Light, reduced), { 400, 400 }));
        QQuickItem* icon = design::testing::itemNamed(scene, "osu-player-refresh-icon");
        ASSERT_NE(icon, nullptr);
        // Moves the clock, draws a frame so the animation's new value is in place, then reads the
        // angle.
        const auto turned = [&](int ms) {
            driver.advanceBy(ms);
            (void)scene.render();
            return icon->rotation();
        };
        // The first reading, after 100 ms, is the reference for the other two, so the test does
        // not depend on the angle the turn starts from.
        const double start = turned(100);
        const double half = turned(450);
        const double whole = turned(450);
        if (reduced) {
            // Exact comparison is right here: without motion the angle is never changed from zero.
            EXPECT_EQ(start, 0.0);
            EXPECT_EQ(half, 0.0);
            EXPECT_EQ(whole, 0.0);
        } else {
            // Half a turn in 450 ms, a whole one in 900 ms.
            EXPECT_NEAR(std::fmod(half - start + 360.0, 360.0), 180.0, 2.0);
            // At 360 degrees in 900 ms the readings are about 40, 220 and 400 degrees. The half
            // gives 180 and the whole gives 360, which wraps to 0. Adding 360 first keeps the
            // remainder positive, as fmod takes the sign of its input. The half reading is what
            // tells a turning icon from one that stands still.
            EXPECT_NEAR(std::fmod(whole - start + 360.0, 360.0), 0.0, 2.0);
        }
    }
}

/// Links that open nothing.
class NoLinks final : public ::ui::ExternalLinks {
public:
    // The callbacks here and below are dropped without being called, so a caller gets no answer.
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string&, std::function<void()>) override { }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
};

/// The whole osu! room with its scores screen over the harness's official view, drawn in a window
/// that takes back (Esc) and shows the pages' motion as it runs.
class ScoresRoomScene {
public:
    // Unlike PageScene this needs no harness.build(): the room makes its own controllers from the
    // harness's parts. The pages run with motion on, in a dark window of 420 by 800.
    explicit ScoresRoomScene(testing::ScoresHarness& harness)
    {
        auto pages = std::make_shared<::ui::room::RoomPages>(::ui::room::RoomPage {});
        const auto screen = std::make_shared<ScoresScreen<OsuRoomContext>>();
        // The screen adds its pages while this function still holds the set, since the set is
        // moved into the options further down.
        screen->fillPages(*pages);
        // Refers to links and profile, which are members of this scene. They are declared ahead of
        // the room so that they outlive it.
        OsuRoomController::Services services { harness.scope, core::systemClock(), harness.messages, links,
            harness.loaders, [](std::exception_ptr) {}, false, "", &profile, nullptr, nullptr,
            [](std::string_view) { return std::string(); } };
        services.online = harness.online;
        OsuRoomController::Options options;
        options.pages = std::move(pages);
        options.screens = { screen };
        options.startSection = 7;
        room = std::make_unique<OsuRoomController>(std::move(services), std::move(options));
        scene.engine().addImageProvider(QStringLiteral("jackets"), new TestJackets(harness.loaders));
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testRoom"), room.get());
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(true, "gold", "");
        theme.reduced = false;
        loaded = scene.load(R"(
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Room
BackInput {
    focus: true
    OsuRoom { anchors.fill: parent; controller: testRoom }
}
)",
            theme, { 420, 800 });
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        // The tests send real mouse events to this window, so it is shown and not just rendered.
        scene.root()->window()->show();
    }

    // Draws a frame before it looks, unlike the method of the same name in PageScene. Some tests
    // call it for that frame alone and drop the result.
    QQuickItem* shown(const char* name)
    {
        (void)scene.render();
        return findShownItem(scene.root(), QString::fromUtf8(name));
    }

    // The item's bounds in the scene, with its position and scale in the parents counted in.
    // Cards, surfaces and buttons can then be compared with each other and clicked at their
    // centre.
    [[nodiscard]] static QRectF inScene(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    void keep(const char* state)
    {
        testing_support::keepRender(
            scene.render(), QStringLiteral("osu-scores-room-%1.png").arg(QString::fromLatin1(state)));
    }

    NoLinks links;
    core::StateFlow<OsuLocalProfile> profile { OsuLocalProfile { "DJMAX 玩家", "" } };
    std::unique_ptr<OsuRoomController> room;
    // Declared after the room and so destroyed before it, which takes down the QML while the
    // controller it is bound to still exists.
    design::testing::OffscreenScene scene;
    bool loaded = false;
};

TEST(ScoresRender, AScoreOpensOutOfItsCardAndGoesBackIntoIt)
{
    // The motion runs on a clock the test moves, one frame per look, so the morph's middle is
    // seen however slowly the machine draws.
    design::testing::ManualAnimationDriver driver;
    // Wraps a condition so that each poll first moves the clock by 16 ms, about one frame at 60
    // Hz. In this test motion advances only through such polls, so a wait on anything animated has
    // to be wrapped.
    const auto framed = [&driver](std::function<bool()> seen) {
        return [&driver, seen = std::move(seen)] {
            driver.advanceBy(16);
            return seen();
        };
    };
    testing::ScoresHarness harness;
    ScoresRoomScene room(harness);
    ASSERT_TRUE(room.loaded);
    const char* const first = "osu-score:official:Mania:false:5000:0";
    ASSERT_TRUE(pumpUntil(framed([&] { return room.shown(first) != nullptr; }), std::chrono::seconds(15)));
    // The click must wait for this, because taps do not get through while the pages are still
    // moving.
    ASSERT_TRUE(pumpUntil(framed([&] { return room.room->pagesSettled(); })));
    // Measured before the click, while the card still rests in the list. The bounds are the
    // reference for the morph further down.
    const QRectF card = ScoresRoomScene::inScene(room.shown(first));
    QQuickWindow* window = room.scene.root()->window();
    QTest::mouseClick(window, Qt::LeftButton, {}, card.center().toPoint());
    ASSERT_EQ(room.room->route(), QStringLiteral("score-detail"));
    EXPECT_EQ(room.room->sharedCard(), card) << "the tapped card stands for the detail page";

    // Mid-way the detail page stands in bounds between the card's and the whole page's.
    QRectF between;
    ASSERT_TRUE(pumpUntil(framed([&] {
        QQuickItem* surface = room.shown("osu-score-surface-matched");
        if (surface == nullptr) {
            return false;
        }
        // Kept outside the condition so the checks after the wait look at the very frame that met
        // it.
        between = ScoresRoomScene::inScene(surface);
        // The window is 800 high. With a card of 100 the wait ends at the first frame between 140
        // and 760, clearly grown but not yet the full page.
        return between.height() > card.height() + 40 && between.height() < 760;
    })));
    EXPECT_GE(between.top(), 0);
    // The card's top may only travel upwards as it grows, and the check before this one keeps it
    // inside the window.
    EXPECT_LE(between.top(), card.top());
    EXPECT_GE(between.width(), card.width());
    room.keep("opening");
    EXPECT_FALSE(room.room->pagesSettled()) << "no tap goes through while the card morphs";
    ASSERT_TRUE(pumpUntil(framed([&] { return room.room->pagesSettled(); })));
    // The matched surface exists for the morph alone. Once the pages have settled, the detail page
    // itself stands in its place.
    EXPECT_EQ(room.shown("osu-score-surface-matched"), nullptr);
    EXPECT_NE(room.shown("osu-score-detail-page"), nullptr);

    // The header's back closes it into the card again (a back key or swipe draws the back motion
    // instead), and the card is let go once the list has settled.
    QQuickItem* back = room.shown("page-header-back");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, ScoresRoomScene::inScene(back).center().toPoint());
    ASSERT_EQ(room.room->route(), QStringLiteral("home"));
    ASSERT_TRUE(pumpUntil(framed([&] {
        QQuickItem* surface = room.shown("osu-score-surface-matched");
        // The surface has to come back for the return journey, and a height under 760 shows that
        // it has already begun to shrink from the full page.
        return surface != nullptr && ScoresRoomScene::inScene(surface).height() < 760;
    })));
    room.keep("closing");
    ASSERT_TRUE(pumpUntil(framed([&] { return room.room->pagesSettled(); })));
    // Checked after settling, because the card's bounds are still needed as the target while the
    // page closes.
    EXPECT_TRUE(room.room->sharedCard().isEmpty());
    EXPECT_NE(room.shown(first), nullptr);
}

/// The list's first row in view and how far the list stands past that row's top.
std::pair<int, qreal> placeOf(QQuickItem* list)
{
    // Row and offset together describe a place better than contentY alone. With contentY at 1500
    // and the row's top at 1440 the result is that row's index and 60.
    const qreal contentY = list->property("contentY").toReal();
    int index = -1;
    // Asks at the middle of the list's width, where rows lie. The index is -1 when no row is at
    // that point, for example in a gap.
    QMetaObject::invokeMethod(
        list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, contentY));
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    // No item exists for an index of -1, and the offset is then 0 instead of being read through a
    // null pointer.
    return { index, row != nullptr ? contentY - row->y() : 0 };
}

TEST(ScoresRender, EachRulesetsListComesBackWhereItStood)
{
    testing::ScoresHarness harness;
    ScoresRoomScene room(harness);
    ASSERT_TRUE(room.loaded);
    ASSERT_TRUE(pumpUntil(
        [&] { return room.shown("osu-score:official:Mania:false:5000:0") != nullptr; }, std::chrono::seconds(15)));
    auto* scores = qobject_cast<ScoresController*>(room.room->screen(QStringLiteral("osu-scores")));
    ASSERT_NE(scores, nullptr);
    // Looked up anew at each use, as the item may be replaced when the list changes. Each lookup
    // also draws a frame.
    const auto list = [&] { return room.shown("osu-list:home:1"); };
    ASSERT_NE(list(), nullptr);
    // The frame drawn after this lets the list lay out the rows around the new position before the
    // place is read.
    list()->setProperty("contentY", 1500);
    (void)room.shown("osu-list:home:1");
    const std::pair<int, qreal> mania = placeOf(list());
    // Well past the top, so a list that came back at its first row could not pass by chance.
    ASSERT_GT(mania.first, 4);

    scores->selectMode(0);
    ASSERT_TRUE(pumpUntil([&] { return room.shown("osu-score:official:Osu:false:6001:0") != nullptr; }));
    // The resting top of a ListView is its origin less the top margin, not zero: an origin of 0
    // with a margin of 12 puts it at -12.
    EXPECT_NEAR(list()->property("contentY").toReal(),
        list()->property("originY").toReal() - list()->property("topMargin").toReal(), 1)
        << "the osu! list stands at its own place, its top";

    scores->selectMode(3);
    // The row is waited for first, as the rows have to be there before the position can return.
    // The offset within the row is then held to one pixel.
    ASSERT_TRUE(pumpUntil([&] { return placeOf(list()).first == mania.first; }))
        << "the mania list comes back where it stood";
    EXPECT_NEAR(placeOf(list()).second, mania.second, 1);
}

TEST(ScoresRender, TheScoresListComesBackWhereItStoodAfterAnotherTab)
{
    testing::ScoresHarness harness;
    ScoresRoomScene room(harness);
    ASSERT_TRUE(room.loaded);
    ASSERT_TRUE(pumpUntil(
        [&] { return room.shown("osu-score:official:Mania:false:5000:0") != nullptr; }, std::chrono::seconds(15)));
    const auto list = [&] { return room.shown("osu-list:home:1"); };
    ASSERT_NE(list(), nullptr);
    list()->setProperty("contentY", 1500);
    (void)room.shown("osu-list:home:1");
    const std::pair<int, qreal> stood = placeOf(list());
    ASSERT_GT(stood.first, 4);

    // Each way the outgoing tab's list must keep its own place, not take the incoming one's.
    room.room->selectTab(0);
    // Both conditions are needed, since the two tabs can be on show together while one gives way
    // to the other. Going on too early would measure a list that is still leaving.
    ASSERT_TRUE(pumpUntil([&] { return room.shown("osu-list:home:0") != nullptr && list() == nullptr; }));
    room.room->selectTab(1);
    ASSERT_TRUE(pumpUntil([&] { return list() != nullptr && room.shown("osu-list:home:0") == nullptr; }));
    // The wait before this one guarantees that the list exists again, so placeOf is not handed a
    // null pointer.
    ASSERT_TRUE(pumpUntil([&] { return placeOf(list()).first == stood.first; }))
        << "the scores list stands at row " << placeOf(list()).first;
    EXPECT_NEAR(placeOf(list()).second, stood.second, 1);
}

} // namespace
} // namespace osu::ui
