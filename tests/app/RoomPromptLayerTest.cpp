/*
 * Shows the room offscreen and checks which layer covers it: the loading screen until data is
 * published, then the release notes, then the pass reminder once the notes are closed. The
 * fixture's `open()` builds the app room, publishes the data and puts a view on the controller, in
 * that order. The tests then act through clicks and keys, and read the outcome from the item tree,
 * the prompts controller and the fake backend, which records the versions announced as read.
 */
#include "AppRoom.h"
#include "ShownItem.h"

#include "core/ReleaseNotes.h"
#include "djmax/data/AppData.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomPromptsController.h"
#include "djmax/ui/root/RoomView.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using fixtures::shownItem;
using testing_support::pumpUntil;

// Given to the room as an option and expected back unchanged in the list of opened links.
constexpr const char* kFeedback = "https://qun.qq.example/universal-share/share?ac=1";

// The host's room as the app builds it, running a version with release notes, shown offscreen.
class RoomPromptLayerTest : public ::testing::Test {
protected:
    // Data goes out before the view exists, so the view starts on it; an empty AppData therefore
    // starts on the loading screen. The assertion at the end leaves only this helper, not the test
    // that called it.
    void open(const djmax::AppData& data)
    {
        djmax::ui::DjmaxRoomController::Options options { "graph-1", { "djmax" }, true };
        options.guideEnabled = true;
        // The result is dereferenced at once, so the version named here must be one that has
        // release notes.
        options.releaseNotes = *core::releaseNotesFor("0.1.4");
        options.feedbackLink = kFeedback;
        options.passPromptPage = "qrc:/qt/qml/Scorvane/Steam/PassNotificationPrompt.qml";
        app_ = std::make_unique<fixtures::AppRoom>(RoomScreenServices {}, std::move(options));
        backend_ = app_->backend;
        app_->publish(data);
        room_ = app_->controller.get();
        view_ = std::make_unique<djmax::ui::testing::RoomView>(*room_);
        ASSERT_NE(view_->root(), nullptr) << view_->error().toStdString();
    }

    /// The what's-new dialog is open.
    [[nodiscard]] bool notesOpen() const
    {
        // The dialog can be in the item tree while it is closed, so its `opened` property decides.
        // A dialog not found counts as closed.
        QList<QQuickItem*> found;
        design::testing::collectItems(view_->root(), QStringLiteral("release-notes"), found);
        return !found.isEmpty() && found.front()->property("opened").toBool();
    }

    // The top of the window's item tree, so a search from here also finds items that do not lie
    // under the room's root.
    [[nodiscard]] QQuickItem* window() { return view_->window().contentItem(); }

    void TearDown() override
    {
        // The view was built on the controller that `app_` owns, so it has to go first.
        view_.reset();
        app_.reset();
    }

    std::unique_ptr<fixtures::AppRoom> app_;
    std::shared_ptr<djmax::ui::testing::FakeRoomBackend> backend_;
    // Borrowed from `app_`: invalid once that is reset, until the next `open()` sets it again.
    djmax::ui::DjmaxRoomController* room_ = nullptr;
    std::unique_ptr<djmax::ui::testing::RoomView> view_;
};

TEST_F(RoomPromptLayerTest, TheReleaseNotesShowOverTheRoomUntilTheyAreClosed)
{
    open(djmax::ui::testing::initializedData());
    ASSERT_TRUE(pumpUntil([&] { return notesOpen(); }));
    QQuickItem* card = shownItem(window(), "dialog-card");
    ASSERT_NE(card, nullptr);
    QQuickItem* title = shownItem(card, "dialog-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("tarn Wick 0.1.4 更新内容"));
    QList<QQuickItem*> lines;
    design::testing::collectItems(card, QStringLiteral("release-notes-line"), lines);
    EXPECT_EQ(lines.size(), 7);
    QQuickItem* close = shownItem(card, "release-notes-close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->property("text").toString(), QStringLiteral("知道了"));
    // The feedback group opens outside through the room's links, and the notes stay.
    QQuickItem* feedback = shownItem(card, "release-notes-feedback");
    ASSERT_NE(feedback, nullptr);
    // Emits the signal directly, so the step does not depend on where the button lies or whether
    // it is scrolled into view.
    QMetaObject::invokeMethod(feedback, "clicked");
    EXPECT_EQ(app_->links.opened, std::vector<std::string> { kFeedback });
    EXPECT_TRUE(notesOpen());
    // The reminder sheet is built from the host's page, and waits behind the notes.
    QList<QQuickItem*> hosts;
    design::testing::collectItems(view_->root(), QStringLiteral("pass-prompt-host"), hosts);
    ASSERT_EQ(hosts.size(), 1);
    // The sheet already exists at this point but is inactive, so closing the notes only has to
    // activate it.
    ASSERT_NE(hosts.front()->property("item").value<QQuickItem*>(), nullptr);
    EXPECT_FALSE(hosts.front()->property("item").value<QQuickItem*>()->property("active").toBool());
    EXPECT_FALSE(room_->prompts()->passPromptVisible());

    QMetaObject::invokeMethod(close, "clicked");
    ASSERT_TRUE(pumpUntil([&] { return !notesOpen(); }));
    // Closing the notes reports their version to the backend exactly once, and the same step frees
    // the reminder that waited behind them.
    EXPECT_EQ(backend_->announced, std::vector<std::string> { "0.1.4" });
    EXPECT_TRUE(room_->prompts()->passPromptVisible());
    EXPECT_TRUE(hosts.front()->property("item").value<QQuickItem*>()->property("active").toBool());
}

TEST_F(RoomPromptLayerTest, EscapeAndATapBesideTheCardCloseTheReleaseNotesLikeTheirButton)
{
    for (const bool tapBeside : { false, true }) {
        // Each round needs a fresh room, since the first has already announced the version. The
        // view is dropped here because `open()` replaces `app_` before `view_`, which would
        // destroy the controller under the old view.
        view_.reset();
        app_.reset();
        open(djmax::ui::testing::initializedData());
        ASSERT_TRUE(pumpUntil([&] { return notesOpen(); }));
        if (tapBeside) {
            // A point in the window's corner, outside the card.
            QTest::mouseClick(&view_->window(), Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            QTest::keyClick(&view_->window(), Qt::Key_Escape);
        }
        ASSERT_TRUE(pumpUntil([&] { return !notesOpen(); })) << tapBeside;
        EXPECT_EQ(backend_->announced, std::vector<std::string> { "0.1.4" }) << tapBeside;
        // The key or tap must be spent on the dialog and not also move the room behind it.
        EXPECT_EQ(room_->location()->route(), QStringLiteral("home"));
        EXPECT_FALSE(room_->prompts()->releaseNotesShown());
    }
}

TEST_F(RoomPromptLayerTest, TheLoadingScreenCoversTheRoomUntilTheDataIsRead)
{
    open(djmax::AppData {});
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "room-loading") != nullptr; }));
    EXPECT_FALSE(notesOpen());

    // Published through the backend this time, because the view is already up and has to react to
    // the change.
    backend_->publish(djmax::ui::testing::initializedData());
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "room-loading") == nullptr; }));
    // With the data read the release notes are due.
    ASSERT_TRUE(pumpUntil([&] { return notesOpen(); }));
}

} // namespace
} // namespace app
