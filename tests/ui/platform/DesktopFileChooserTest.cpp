#include "ui/platform/DesktopFileChooser.h"

#include "FakeFileChooserPortal.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <optional>

namespace ui {
namespace {

struct Choice {
    DesktopFileChooser::Outcome outcome;
    QString path;
};

class QtDialogFallback : public ::testing::Test {
protected:
    QtDialogFallback() { window.show(); }

    void choose(DesktopFileChooser& chooser)
    {
        chooser.chooseImage(&window, [this](DesktopFileChooser::Outcome outcome, const QString& path) {
            choice = Choice { outcome, path };
        });
    }

    // The dialog the chooser made: the one child that has a file mode.
    static QObject* dialogOf(const DesktopFileChooser& chooser)
    {
        for (QObject* child : chooser.children()) {
            if (child->property("fileMode").isValid()) {
                return child;
            }
        }
        return nullptr;
    }

    QQmlEngine engine;
    QQuickWindow window;
    // A connection that was never made stands for a session without a bus.
    QDBusConnection noBus { QStringLiteral("no-session-bus") };
    std::optional<Choice> choice;
};

TEST_F(QtDialogFallback, ShowsQtsDialogOverTheWindowWhenNoPortalIsReachable)
{
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    choose(chooser);
    QObject* dialog = dialogOf(chooser);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("选择图片"));
    EXPECT_EQ(dialog->property("parentWindow").value<QWindow*>(), &window);
    EXPECT_TRUE(dialog->property("nameFilters").toStringList().first().contains(QStringLiteral("*.webp")));

    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogOf(chooser), nullptr);
}

TEST_F(QtDialogFallback, WithoutAnEngineNoChooserCanBeShown)
{
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), nullptr);
    choose(chooser);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Unavailable);
}

TEST_F(QtDialogFallback, TakesOverFromAPortalThatFails)
{
    testing::FakeFileChooserPortal portal;
    portal.failCalls();
    DesktopFileChooser chooser(portal.client(), QString(), &engine);
    choose(chooser);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return dialogOf(chooser) != nullptr; }));
    EXPECT_FALSE(choice.has_value());
}

TEST_F(QtDialogFallback, AFilterOfAnyFilesNamesItsPatternsAndEveryFile)
{
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    const DesktopFileChooser::FileFilter filter { QStringLiteral("选择谱面"), QStringLiteral("osu! 谱面"),
        { QStringLiteral("*.osz"), QStringLiteral("*.OSZ") } };
    chooser.chooseFile(&window, filter, [this](DesktopFileChooser::Outcome outcome, const QString& path) {
        choice = Choice { outcome, path };
    });
    QObject* dialog = dialogOf(chooser);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("选择谱面"));
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
        (QStringList { QStringLiteral("osu! 谱面 (*.osz *.OSZ)"), QStringLiteral("所有文件 (*)") }));
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
}

// The page's keys (Esc, Alt+Left) reach it only while it holds the keyboard: Qt's dialog leaves
// it on the window's content item when it closes. Every ending of the dialog goes through the one
// finish, which gives it back.
TEST_F(QtDialogFallback, TheItemThatHadTheKeyboardGetsItBackWhenTheDialogCloses)
{
    QQuickItem page(window.contentItem());
    window.requestActivate();
    page.forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), &page);
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    QQuickItem* focusWhenDone = nullptr;
    chooser.chooseImage(&window, [&](DesktopFileChooser::Outcome outcome, const QString& path) {
        choice = Choice { outcome, path };
        focusWhenDone = window.activeFocusItem();
    });
    QObject* dialog = dialogOf(chooser);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return window.activeFocusItem() != &page; }));
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Already when the caller hears of it, and still once the dialog has gone.
    EXPECT_EQ(focusWhenDone, &page);
    EXPECT_EQ(window.activeFocusItem(), &page);
}

TEST_F(QtDialogFallback, AnItemGoneWhileTheDialogWasOpenIsLeftAlone)
{
    auto* page = new QQuickItem(window.contentItem());
    window.requestActivate();
    page->forceActiveFocus();
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    choose(chooser);
    QObject* dialog = dialogOf(chooser);
    ASSERT_NE(dialog, nullptr);
    delete page;
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Closed);
}

TEST(PortalResponses, AFileFilterGoesToThePortalAsGlobsBesideEveryFile)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    chooser.chooseFile(&window,
        { QStringLiteral("选择皮肤"), QStringLiteral("osu! 皮肤"), { QStringLiteral("*.osk") } },
        [](DesktopFileChooser::Outcome, const QString&) {});
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !portal.calls().isEmpty(); }));
    EXPECT_EQ(portal.calls().last().title, QStringLiteral("选择皮肤"));
    EXPECT_TRUE(portal.calls().last().options.contains(QStringLiteral("filters")));
    EXPECT_TRUE(portal.calls().last().options.contains(QStringLiteral("current_filter")));
}

TEST(PortalResponses, OnlyALocalFileCountsAsChosen)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    std::vector<Choice> choices;
    const auto ask = [&] {
        chooser.chooseImage(&window, [&](DesktopFileChooser::Outcome outcome, const QString& path) {
            choices.push_back({ outcome, path });
        });
        const auto before = portal.calls().size();
        EXPECT_TRUE(testing_support::pumpUntil([&] { return portal.calls().size() > before; }));
        return portal.calls().last().handle;
    };
    portal.respond(ask(), 0, { QStringLiteral("file:///home/user/Pictures/a%20b.png") });
    portal.respond(ask(), 0, { QStringLiteral("https://example.com/a.png") });
    portal.respond(ask(), 0, {});
    portal.respond(ask(), 2, { QStringLiteral("file:///tmp/x.png") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choices.size() == 4; }));
    EXPECT_EQ(choices[0].outcome, DesktopFileChooser::Outcome::Chosen);
    EXPECT_EQ(choices[0].path, QStringLiteral("/home/user/Pictures/a b.png"));
    for (std::size_t i = 1; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].outcome, DesktopFileChooser::Outcome::Closed) << i;
    }
}

TEST(PortalResponses, SeveralImagesAreAskedForAtOnceAndComeInTheChoosersOrder)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    std::optional<QStringList> chosen;
    chooser.chooseImages(&window, [&](DesktopFileChooser::Outcome outcome, const QStringList& paths) {
        EXPECT_EQ(outcome, DesktopFileChooser::Outcome::Chosen);
        chosen = paths;
    });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !portal.calls().isEmpty(); }));
    EXPECT_TRUE(portal.calls().last().options.value(QStringLiteral("multiple")).toBool());
    portal.respond(portal.calls().last().handle, 0,
        { QStringLiteral("file:///p/b.png"), QStringLiteral("https://example.com/x.png"),
            QStringLiteral("file:///p/a.jpg") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return chosen.has_value(); }));
    EXPECT_EQ(*chosen, (QStringList { QStringLiteral("/p/b.png"), QStringLiteral("/p/a.jpg") }));
}

TEST_F(QtDialogFallback, SeveralImagesOpenQtsDialogForSeveralFiles)
{
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    std::optional<DesktopFileChooser::Outcome> outcome;
    chooser.chooseImages(&window, [&](DesktopFileChooser::Outcome ended, const QStringList&) { outcome = ended; });
    QObject* dialog = dialogOf(chooser);
    ASSERT_NE(dialog, nullptr);
    // FileDialog.OpenFiles.
    EXPECT_EQ(dialog->property("fileMode").toInt(), 1);
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, DesktopFileChooser::Outcome::Closed);
}

} // namespace
} // namespace ui
