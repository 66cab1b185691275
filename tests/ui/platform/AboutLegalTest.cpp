/*
 * Loads the legal notices into an offscreen scene and follows a licence from its list entry to the
 * dialog that shows its text. The controller holds the documents and the selected title; selecting
 * one creates a dialog controller that reads the text in the background and delivers it on the
 * main thread, so tests pump the event loop until loaded() is true. The fixture owns the
 * dispatcher, the task scope, the controller and the scene. The suite runs once in the dark and
 * once in the light shade.
 */
#include "ui/platform/AboutLegalController.h"

#include "core/Failure.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/BundledText.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/LicenseDialogController.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <string>

// A statically linked QML plugin has to be referenced by name, or the linker may drop it and the
// import of Scorvane.Platform in the test scene fails.
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)

namespace ui {
namespace {

using design::testing::itemNamed;
using design::testing::itemsNamed;
using design::testing::OffscreenScene;
using design::testing::Shade;

// Both the titles and their order are expected by the tests, and the opening words further down
// are matched to them by index.
const std::vector<std::string> kShippedTitles { "tarn Wick · MIT", "第三方组件与版权声明", "Apache License 2.0",
    "Protobuf · BSD-3-Clause", "Scorvane 素材 · MIT" };

std::vector<LicenseDocument> shippedLicenses()
{
    const auto root = std::make_shared<djmax::DirectoryResourceRoot>(djmax::DirectoryResourceRoot::defaultDirectory());
    // The reader holds a share of the root, so the directory stays available for texts that are
    // read only when a dialog opens.
    return appLicenses([root](std::string_view name) { return djmax::bundledText(*root, name); });
}

LicenseDocument fixed(std::string title, std::string text)
{
    // The text is returned as a copy, so the same document can be read more than once.
    return { std::move(title), [text = std::move(text)] { return text; } };
}

QStringList qtitles(const std::vector<std::string>& titles)
{
    QStringList list;
    for (const std::string& title : titles) {
        list.append(QString::fromStdString(title));
    }
    return list;
}

class AboutLegal : public ::testing::TestWithParam<Shade> {
protected:
    // For tests that need nothing but a list of documents. Tests that set extra licences or a note
    // before the scene exists create the controller themselves and call the overload without
    // arguments.
    bool load(std::vector<LicenseDocument> documents)
    {
        controller = std::make_unique<AboutLegalController>(std::move(documents), tasks, reported());
        return load();
    }

    bool load()
    {
        // The name has to be set before the QML is loaded, because the binding to legal is
        // evaluated while the notices are created. The context gets a plain pointer and the
        // fixture keeps ownership.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("legal"), controller.get());
        return design::testing::loadWidget(scene,
            "import Scorvane.Platform\nFlickable { contentHeight: notices.implicitHeight\n"
            "AboutLegalNotices { id: notices; width: parent.width; controller: legal } }",
            design::testing::sceneTheme(GetParam()), { 400, 900 });
    }

    [[nodiscard]] QString dialogText() const
    {
        // Gives an empty string when no dialog is open, so a comparison fails with a readable
        // message instead of a crash.
        QQuickItem* text = dialogItem("license-text");
        return text == nullptr ? QString() : text->property("text").toString();
    }

    // Dialog items are drawn in the window's overlay, beside the scene's root.
    [[nodiscard]] QQuickItem* dialogItem(const char* name) const
    {
        // A closed dialog is gone once the event loop deletes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
    }

    [[nodiscard]] core::Scope::FailureHandler reported()
    {
        // Counts only failures that reach the scope's handler; one that the dialog shows as text
        // does not arrive here.
        return [this](std::exception_ptr) { ++unexpected; };
    }

    // Members are destroyed from the bottom up: the scene goes first, then the controller it
    // shows, then the tasks the controller uses, and the dispatcher last. Reordering them would
    // leave one of them using something already gone.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    core::Scope tasks { core::Scope::failuresHandledByTasks() };
    // Atomic because the failure handler need not run on the thread that reads the count.
    std::atomic<int> unexpected = 0;
    // Outlives the scene that shows it.
    std::unique_ptr<AboutLegalController> controller;
    OffscreenScene scene;
};

TEST_P(AboutLegal, ListsTheFiveShippedLicencesInOrder)
{
    ASSERT_TRUE(load(shippedLicenses()));
    EXPECT_EQ(controller->titles(), qtitles(kShippedTitles));
    const QList<QQuickItem*> entries = itemsNamed(scene, "licenseEntry");
    // Stops here on a wrong count, since the loop uses the same index for the entries and the five
    // titles.
    ASSERT_EQ(entries.size(), 5);
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->property("text").toString(), QString::fromStdString(kShippedTitles[i]));
        // Entries have to stay at least 48 high, and all as wide as the first, so the list forms
        // one even column to press.
        EXPECT_GE(entries[i]->height(), 48);
        EXPECT_EQ(entries[i]->width(), entries[0]->width());
    }
    // No note was set, so its item exists but takes no part in the page.
    EXPECT_FALSE(itemNamed(scene, "legalExtraNote")->isVisible());
}

TEST_P(AboutLegal, ShowsEveryShippedTextInItsDialog)
{
    ASSERT_TRUE(load(shippedLicenses()));
    // One phrase for each title, in the same order, which shows that a title opens its own text
    // and not a neighbour's.
    const std::vector<std::string> openings { "MIT License", "third-party components", "Apache License",
        "Protocol Buffers", "Scorvane artgen artwork" };
    for (std::size_t i = 0; i < kShippedTitles.size(); ++i) {
        controller->select(QString::fromStdString(kShippedTitles[i]));
        ASSERT_NE(controller->dialog(), nullptr);
        // The text arrives through the event loop, so waiting without pumping it would never see
        // loaded() change.
        ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
        (void)scene.render();
        EXPECT_TRUE(dialogText().contains(QString::fromStdString(openings[i]))) << kShippedTitles[i];
        EXPECT_EQ(dialogItem("licenseTitle")->property("text").toString(), QString::fromStdString(kShippedTitles[i]));
        // Their tables line up only where every character takes the same width.
        const QFontMetricsF metrics(dialogItem("license-text")->property("font").value<QFont>());
        // Four of the narrowest letters are as wide as four of the widest only in a fixed-width
        // font. The next line checks the same for the spaces and strokes that tables are drawn
        // with.
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("|  |")), metrics.horizontalAdvance(QStringLiteral("-+-+")));
        controller->dismiss();
        EXPECT_EQ(controller->dialog(), nullptr);
        // The controller drops its dialog at once, while the item goes through a deferred delete
        // that dialogItem runs before it searches.
        EXPECT_EQ(dialogItem("licenseCard"), nullptr);
    }
}

TEST_P(AboutLegal, ShowsReadingUntilTheTextArrivesAndAFailureInItsPlace)
{
    // Holds the reader until the test lets it go, so the waiting text can be seen without
    // depending on timing. This works only because reading does not block the main thread.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<LicenseDocument> documents { { "慢",
                                                 [released] {
                                                     released.wait();
                                                     return std::string("全文");
                                                 } },
        { "缺失", []() -> std::string { throw core::IoError("licenses/missing.txt", true); } } };
    ASSERT_TRUE(load(std::move(documents)));

    controller->select(QStringLiteral("慢"));
    (void)scene.render();
    EXPECT_EQ(dialogText(), QStringLiteral("正在读取许可…"));
    release.set_value();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    EXPECT_EQ(dialogText(), QStringLiteral("全文"));

    // Selects a second document while the first dialog is still open; the new one takes its place
    // without a dismiss.
    controller->select(QStringLiteral("缺失"));
    // A read that fails with an IoError also counts as loaded: the reading is over, and the dialog
    // shows the failure message in place of the text.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    EXPECT_EQ(dialogText(), QStringLiteral("许可全文暂时无法读取"));
}

TEST_P(AboutLegal, AReadFailingUnexpectedlyKeepsReadingAndIsReported)
{
    // An int is not an error type the reading expects, so it goes to the scope's handler and not
    // into the dialog.
    ASSERT_TRUE(load({ { "坏", []() -> std::string { throw 42; } } }));
    controller->select(QStringLiteral("坏"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return unexpected.load() == 1; }));
    // Gives a late delivery the chance to arrive before the test claims that nothing was loaded.
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->dialog()->loaded());
    EXPECT_EQ(dialogText(), QStringLiteral("正在读取许可…"));
}

TEST_P(AboutLegal, ADialogClosedWhileReadingDropsItsText)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Two marks from the reading thread: entered shows that the read has begun, read that it got
    // past the wait. Atomic because the main thread polls them.
    std::atomic<bool> entered = false;
    std::atomic<bool> read = false;
    ASSERT_TRUE(load({ { "慢",
                           [released, &entered, &read] {
                               entered = true;
                               released.wait();
                               read = true;
                               return std::string("全文");
                           } },
        fixed("快", "快文") }));
    controller->select(QStringLiteral("慢"));
    // Dismissing before the reader has started would test a read that is not yet under way, which
    // is the easier case.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return entered.load(); }));
    // A QPointer becomes null when its object is deleted, so the old dialog can be examined later
    // whether it still exists or not.
    const QPointer<LicenseDialogController> closed = controller->dialog();
    controller->dismiss();
    controller->select(QStringLiteral("快"));
    // Released only after the second dialog is open, so the late text of the first has a wrong
    // place to land in if it is not dropped.
    release.set_value();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return read.load() && controller->dialog()->loaded(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogText(), QStringLiteral("快文"));
    // Both outcomes are right: the closed dialog is already deleted, or it still exists but did
    // not take the text.
    EXPECT_TRUE(closed == nullptr || !closed->loaded());
}

TEST_P(AboutLegal, EveryWayBackDismissesTheDialog)
{
    ASSERT_TRUE(load({ fixed("A", "a") }));
    QQuickWindow* window = scene.root()->window();
    // Keys go to the active window only.
    window->show();
    window->requestActivate();
    // Activation is granted by the window system some time after the request, so keys are sent
    // only once it has arrived.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return window->isActive(); }));
    // The actions look up their items when they run, because every round opens a new dialog. The
    // back button is clicked inside the card, so it cannot pass as a press outside; the point (2,
    // 2) lies in the margin of 16 around the card.
    const std::vector<std::pair<const char*, std::function<void()>>> ways {
        { "关闭", [&] { QMetaObject::invokeMethod(dialogItem("licenseClose"), "clicked"); } },
        { "Escape", [&] { QTest::keyClick(window, Qt::Key_Escape); } },
        { "Alt+Left", [&] { QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier); } },
        { "mouse back button",
            [&] {
                QTest::mouseClick(
                    window, Qt::BackButton, {}, dialogItem("licenseCard")->mapToScene({ 20, 20 }).toPoint());
            } },
        { "press outside", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 2)); } },
    };
    for (const auto& [name, dismiss] : ways) {
        // Opens the dialog through the entry, as a user would, so the link from the list to the
        // controller is tested as well.
        QMetaObject::invokeMethod(itemsNamed(scene, "licenseEntry").first(), "clicked");
        (void)scene.render();
        ASSERT_NE(dialogItem("licenseCard"), nullptr) << name;
        EXPECT_EQ(controller->selected(), QStringLiteral("A"));
        dismiss();
        EXPECT_EQ(controller->dialog(), nullptr) << name;
        EXPECT_TRUE(controller->selected().isEmpty()) << name;
        // The focus has to return to the scene's root or an item below it. If it stayed with the
        // closed dialog, the page would get no more keys.
        QQuickItem* keyboard = window->activeFocusItem();
        EXPECT_TRUE(keyboard != nullptr && (keyboard == scene.root() || scene.root()->isAncestorOf(keyboard)))
            << name << ": the page has the keyboard again, so back keeps working there";
    }
}

TEST_P(AboutLegal, TheFirstDocumentWithTheTitleWins)
{
    controller = std::make_unique<AboutLegalController>(
        std::vector { fixed("Apache License 2.0", "built in") }, tasks, reported());
    // The extra documents come after the built-in ones, and the first of them repeats a built-in
    // title.
    controller->setExtraLicenses({ fixed("Apache License 2.0", "extra"), fixed("osu! · MIT", "osu") });
    ASSERT_TRUE(load());
    // The repeated title is not removed from the list: 1 built in + 2 extra = 3 entries. Only the
    // selection, which goes by title, settles on the first match.
    EXPECT_EQ(itemsNamed(scene, "licenseEntry").size(), 3);
    controller->select(QStringLiteral("Apache License 2.0"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    EXPECT_EQ(controller->dialog()->text(), QStringLiteral("built in"));
}

TEST_P(AboutLegal, ARestoredSelectionWaitsForItsDocument)
{
    ASSERT_TRUE(load({ fixed("A", "a") }));
    // The title is not in the list yet. It is kept as the saved selection, and no dialog or empty
    // card appears for it.
    controller->restoreSelection("osu! · MIT");
    (void)scene.render();
    EXPECT_EQ(controller->dialog(), nullptr);
    EXPECT_EQ(dialogItem("licenseCard"), nullptr);
    EXPECT_EQ(controller->savedSelection(), "osu! · MIT");

    controller->setExtraLicenses({ fixed("osu! · MIT", "osu") });
    // No select call is needed: the dialog opens as soon as a document with the remembered title
    // arrives.
    ASSERT_NE(controller->dialog(), nullptr);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    (void)scene.render();
    EXPECT_EQ(dialogText(), QStringLiteral("osu"));

    // New room documents are read again, even under the same title.
    controller->setExtraLicenses({ fixed("osu! · MIT", "osu again") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    EXPECT_EQ(controller->dialog()->text(), QStringLiteral("osu again"));
}

TEST_P(AboutLegal, TheExtraNoteSitsBetweenTheSummaryAndTheFirstEntry)
{
    controller = std::make_unique<AboutLegalController>(std::vector { fixed("A", "a") }, tasks, reported());
    // Set before the scene is loaded, so the notices have the note from their first layout on.
    controller->setExtraNote("osu! 相关素材的许可见下方。");
    ASSERT_TRUE(load());
    const QRectF note = design::testing::bounds(scene, "legalExtraNote");
    EXPECT_TRUE(itemNamed(scene, "legalExtraNote")->isVisible());
    EXPECT_EQ(design::testing::textOf(scene, "legalExtraNote"), QStringLiteral("osu! 相关素材的许可见下方。"));
    // From top to bottom the order has to be disclaimer, note, first entry, with a gap of more
    // than zero between neighbours.
    EXPECT_LT(note.bottom(), design::testing::bounds(scene, "licenseEntry").top());
    EXPECT_GT(note.top(), design::testing::bounds(scene, "legalDisclaimer").bottom());
}

TEST_P(AboutLegal, ALongTextScrollsWhileTheHeadingAndCloseStayInView)
{
    std::string longText;
    // With 2000 short lines the text is far higher than the window of 900, so it has to scroll
    // inside the card.
    for (int line = 0; line < 2000; ++line) {
        longText += "Line " + std::to_string(line) + " of a very long licence text.\n";
    }
    ASSERT_TRUE(load({ fixed("长", longText) }));
    controller->select(QStringLiteral("长"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    const QImage frame = scene.render();
    QQuickItem* scroll = dialogItem("license-scroll");
    QQuickItem* card = dialogItem("licenseCard");
    ASSERT_NE(scroll, nullptr);
    // 18 px a line, once the dialog has given its text the line height.
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        // 2000 × 18 = 36000, with four lines or 72 px of tolerance. Pumping repeats the check,
        // because the height is right only after the text has been laid out with its final line
        // height.
        return std::abs(scroll->property("contentHeight").toDouble() - 2000 * 18) <= 18 * 4;
    })) << scroll->property("contentHeight").toDouble();
    EXPECT_GT(scroll->property("contentHeight").toDouble(), scroll->height());
    // The card and the items inside it have different parents, so their rectangles are compared in
    // scene coordinates.
    const QRectF cardBounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    for (const char* name : { "licenseTitle", "licenseClose" }) {
        QQuickItem* item = dialogItem(name);
        const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(cardBounds.contains(bounds)) << name;
    }
    // The card is at most 600 wide and 88 % of the window high, inside a 16 px margin.
    EXPECT_EQ(cardBounds.width(), 400 - 32);
    // 900 × 0.88 = 792, less 16 at the top and 16 at the bottom, leaves 760. The width above is
    // 368, so the limit of 600 plays no part at this window size.
    EXPECT_NEAR(cardBounds.height(), 900 * 0.88 - 32, 1);
    // Drawn in the theme's panel colour.
    const design::Palette palette = design::testing::sceneTheme(GetParam()).palette;
    // The pixel is taken 8 in from the left and 4 up from the bottom of the card, close to its
    // corner and away from the text.
    EXPECT_TRUE(design::testing::near(frame.pixel(int(cardBounds.left()) + 8, int(cardBounds.bottom()) - 4),
        design::testing::qcolor(palette.panel).rgb(), 2));
    EXPECT_EQ(dialogItem("license-text")->property("color").value<QColor>(), design::testing::qcolor(palette.text));
}

TEST_P(AboutLegal, TheDialogReadsWellOnTheRoomsTheme)
{
    // The room provides the theme below a window whose own theme is the other shade.
    ASSERT_TRUE(load({ fixed("MIT License", "Permission is hereby granted, free of charge.") }));
    const design::Palette own = design::testing::sceneTheme(GetParam()).palette;
    // The dialog is drawn in the window's overlay and not below the scene's root, so it would pick
    // up the window's theme unless the room's is handed on. Giving the two opposite shades makes
    // that mistake visible.
    design::Theme::of(scene.root())->setPalette(design::ThemePalette(own));
    scene.theme()->setPalette(design::ThemePalette(
        design::testing::sceneTheme(GetParam() == Shade::Dark ? Shade::Light : Shade::Dark).palette));
    controller->select(QStringLiteral("MIT License"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->dialog()->loaded(); }));
    QQuickItem* card = dialogItem("licenseCard");
    ASSERT_NE(card, nullptr);
    const QImage frame = scene.render();
    // Measures the contrast in the rendered picture, so it covers the colours as they are drawn
    // and not just the palette values.
    const auto texts = testing_support::measureTexts(frame, card, QRectF(frame.rect()));
    // The title, the text and "关闭".
    EXPECT_GE(texts.size(), 3u);
    for (const auto& text : texts) {
        // 4.5 to 1 is the minimum contrast that WCAG level AA asks of normal text.
        EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
    }
    // Ties the text to the room's palette. Good contrast alone would also be met by a dialog drawn
    // wholly in the window's shade.
    EXPECT_EQ(dialogItem("license-text")->property("color").value<QColor>(), design::testing::qcolor(own.text));
}

INSTANTIATE_TEST_SUITE_P(Themes, AboutLegal, ::testing::Values(Shade::Dark, Shade::Light), design::testing::shadeName);

} // namespace
} // namespace ui
