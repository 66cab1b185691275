#include "FakePlatform.h"
#include "ShareFixtures.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/share/DjmaxCardEditor.h"
#include "support/JoinedScope.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Palette.h"
#include "ui/design/QtColor.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QInputMethodEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The modules are linked statically; this pulls their plugins (types and QML files) in.
Q_IMPORT_QML_PLUGIN(Scorvane_SharePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_WidgetsPlugin)

namespace {

using namespace djmax;
using namespace djmax::ui;
using namespace std::chrono_literals;
using testing_support::findItem;
using testing_support::pumpUntil;

QRectF sceneBounds(const QQuickItem* item)
{
    return item == nullptr ? QRectF() : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class SharePagesTest : public ::testing::Test {
protected:
    DjmaxCardEditor::Environment environment()
    {
        DjmaxCardEditor::Environment env;
        env.resources = std::make_shared<DirectoryResourceRoot>(DirectoryResourceRoot::defaultDirectory());
        env.makePlatform = [](::ui::B100PlatformOptions options) {
            return std::make_unique<share_test::FakePlatform>(std::move(options));
        };
        env.backgroundFolder = temp.path() / "card-backgrounds";
        return env;
    }

    ~SharePagesTest() override { graph.join(); }

    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    testing_support::TempDir temp;
    /// The player graph's scope, whose children run the editor's work; joined once the test ends,
    /// off Main, before the folders and the Main its work uses.
    testing_support::JoinedScope graph;
    std::atomic<int> reported { 0 };
    const core::Scope::FailureHandler report_ = [this](std::exception_ptr) { ++reported; };
    DjmaxCardEditor editor { environment(), {}, graph.scope(), report_ };
};

TEST_F(SharePagesTest, TheCardPageShowsThePreviewAndSaves)
{
    share_test::FakePlatform::saved = 0;
    editor.setAppData(share_test::fixtureAppData());
    editor.setActive(true);
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testEditor"), &editor);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(dark, "silver", "");
        ASSERT_TRUE(scene.load(
            "import QtQuick\nimport Scorvane.Share\nProfileCardPage { editor: testEditor }", theme, QSize(420, 1400)))
            << scene.errors().toStdString();
        ASSERT_TRUE(pumpUntil(
            [&] {
                (void)scene.render();
                const QQuickItem* save = findItem(scene.root(), QStringLiteral("profileCardSave"));
                return save != nullptr && save->isEnabled();
            },
            60s));
        const QImage frame = scene.render();
        const QRectF preview = sceneBounds(findItem(scene.root(), QStringLiteral("profileCardPreview")));
        ASSERT_GT(preview.height(), 300);
        EXPECT_NEAR(preview.width() / preview.height(), 0.75, 0.01);
        EXPECT_NE(frame.pixelColor(preview.center().toPoint()), QColor(design::toQColor(theme.palette.bg)));
        const QQuickItem* size = findItem(scene.root(), QStringLiteral("profileCardSize"));
        ASSERT_NE(size, nullptr);
        EXPECT_TRUE(size->property("text").toString().startsWith(QStringLiteral("2160 × 2880")));
        ASSERT_NE(findItem(scene.root(), QStringLiteral("switchRecord")), nullptr);
        ASSERT_NE(findItem(scene.root(), QStringLiteral("songPicker")), nullptr);
    }
    editor.session()->save();
    EXPECT_EQ(share_test::FakePlatform::saved.load(), 1);
}

TEST_F(SharePagesTest, TheSongChooserOpensFindsASongAndTheCardFollows)
{
    editor.setAppData(share_test::fixtureAppData());
    editor.setActive(true);
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testEditor"), &editor);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(dark, "silver", "");
        theme.reduced = true;
        ASSERT_TRUE(scene.load(
            "import QtQuick\nimport Scorvane.Share\nProfileCardPage { editor: testEditor }", theme, QSize(420, 1800)))
            << scene.errors().toStdString();
        QQuickItem* button = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            (void)scene.render();
            button = findItem(scene.root(), QStringLiteral("choicePickerButton"));
            return button != nullptr && button->isVisible();
        }));
        QQuickItem* page = scene.root();
        // The chooser's button is on the page, named, and readable.
        auto bringIntoView = [&](QQuickItem* item) {
            const qreal y = item->mapToItem(page, QPointF(0, 0)).y();
            if (y < 0 || y + item->height() > page->height()) {
                page->setProperty("contentY", page->property("contentY").toReal() + y - 100);
            }
            (void)scene.render();
        };
        bringIntoView(button);
        const QRectF bounds = sceneBounds(button);
        EXPECT_GT(bounds.width(), 100);
        EXPECT_GE(bounds.height(), 36);
        QQuickItem* label = findItem(button, QStringLiteral("cardButtonLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->property("text").toString().startsWith(QStringLiteral("选择歌曲：")))
            << label->property("text").toString().toStdString();
        const auto readings = testing_support::measureTexts(scene.render(), button, QRectF(0, 0, 420, 1800));
        ASSERT_EQ(readings.size(), 1u);
        EXPECT_GE(readings.front().ratio, 4.5) << readings.front().describe().toStdString();

        // A tap opens it: the field and the list of songs.
        QQuickWindow* window = scene.root()->window();
        window->show();
        window->requestActivate();
        ASSERT_TRUE(pumpUntil([&] { return window->isActive(); }));
        (void)scene.render();
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneBounds(button).center().toPoint());
        QQuickItem* search = findItem(scene.root(), QStringLiteral("choiceSearch"));
        QQuickItem* list = findItem(scene.root(), QStringLiteral("choiceList"));
        ASSERT_NE(search, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return search->isVisible() && list->isVisible(); }));
        (void)scene.render();
        EXPECT_GT(list->height(), 40);
        EXPECT_LE(list->height(), 300);

        // Typing narrows the list; a tapped row becomes the card's song and closes the chooser.
        const QString before = editor.songValue();
        bringIntoView(search);
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneBounds(search).center().toPoint());
        const std::vector<cards::CardChoice>& choices = editor.choices()->choices();
        ASSERT_GE(choices.size(), 2u);
        const cards::CardChoice& wanted
            = choices.back().title == before.toStdString() ? choices.front() : choices.back();
        // Typed as an input method commits text.
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromStdString(wanted.title));
        QCoreApplication::sendEvent(window->focusObject(), &typed);
        ASSERT_TRUE(pumpUntil([&] { return editor.choices()->rowCount() >= 1; }));
        EXPECT_EQ(editor.choices()->query(), QString::fromStdString(wanted.title));
        bringIntoView(list);
        QQuickItem* row = findItem(list, QStringLiteral("choiceRow:") + QString::fromStdString(wanted.id));
        ASSERT_NE(row, nullptr);
        const auto rows = testing_support::measureTexts(scene.render(), list, sceneBounds(list));
        for (const auto& text : rows) {
            EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, sceneBounds(row).center().toPoint());
        ASSERT_TRUE(pumpUntil([&] { return !list->isVisible(); }));
        EXPECT_NE(editor.songValue(), before);
        EXPECT_TRUE(label->property("text").toString().endsWith(editor.songValue()));
        editor.choices()->setQuery(QString());
    }
}

TEST_F(SharePagesTest, TheToolboxOpensItsThreePages)
{
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Share\nToolboxPage {}", {}, QSize(420, 600)))
        << scene.errors().toStdString();
    (void)scene.render();
    QObject* page = findItem(scene.root(), QStringLiteral("toolboxPage"));
    ASSERT_NE(page, nullptr);
    QSignalSpy b100(page, SIGNAL(openB100Image()));
    QSignalSpy routes(page, SIGNAL(go(QString)));
    for (const char* name : { "toolboxB100", "toolboxCard", "toolboxAlias" }) {
        QObject* row = findItem(scene.root(), QString::fromLatin1(name));
        ASSERT_NE(row, nullptr) << name;
        QMetaObject::invokeMethod(row, "clicked");
    }
    EXPECT_EQ(b100.count(), 1);
    ASSERT_EQ(routes.count(), 2);
    EXPECT_EQ(routes[0][0].toString(), QStringLiteral("profile-card"));
    EXPECT_EQ(routes[1][0].toString(), QStringLiteral("alias-search"));
}

} // namespace
