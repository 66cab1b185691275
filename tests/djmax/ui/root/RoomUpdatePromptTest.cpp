#include "djmax/ui/context/TestRoom.h"

#include "core/ReleaseNotes.h"
#include "djmax/ui/chrome/UpdatePromptController.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomPromptsController.h"

#include "core/AppUpdater.h"
#include "support/TestMain.h"
#include "ui/platform/ExternalLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace djmax::ui::testing {
namespace {

/// An update checker whose notice the test raises; dismissing it lowers the notice.
class NoticeUpdater final : public core::AppUpdater {
public:
    [[nodiscard]] std::optional<std::string> browserUpdateUrl() const override
    {
        return std::string("https://releases.example.test/scorvane");
    }
    [[nodiscard]] const core::ApplicationIdentity& identity() const override { return identity_; }
    [[nodiscard]] const core::StateFlow<core::UpdateState>& state() const override { return state_; }
    void dismissNotice() override { announce(false); }

    void announce(bool notify)
    {
        core::UpdateState next = state_.value();
        next.notify = notify;
        state_.set(next);
    }

private:
    core::ApplicationIdentity identity_ { "net.scorvane.app", "1.0.0", 1 };
    core::StateFlow<core::UpdateState> state_ { core::UpdateState {} };
};

class BrowserLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }

    std::vector<std::string> opened;
};

TEST(RoomUpdatePromptTest, TheCheckersNoticeWaitsBehindTheReleaseNotesAndEndsWithTheChoice)
{
    RoomServices main;
    std::shared_ptr<FakeRoomBackend> backend = main.backend;
    DjmaxRoomController::Options options { "graph-1", { "djmax" }, true };
    options.releaseNotes = *core::releaseNotesFor("0.2.32");
    DjmaxRoomController room(main.services(), {}, std::move(options));
    NoticeUpdater updater;
    BrowserLinks links;
    auto* prompt = new UpdatePromptController(updater, links, &room);
    room.setUpdatePrompt(prompt);
    room.activity()->setResumed(true);
    backend->publish(initializedData());
    main.loop.runUntilIdle();
    EXPECT_FALSE(prompt->shown()) << "nothing to announce";

    updater.announce(true);
    main.loop.runUntilIdle();
    EXPECT_TRUE(room.prompts()->updateNotify());
    EXPECT_FALSE(prompt->shown()) << "the release notes come first";

    room.prompts()->dismissReleaseNotes();
    EXPECT_TRUE(prompt->shown());

    room.activity()->setResumed(false);
    EXPECT_FALSE(prompt->shown()) << "only in the foreground";
    room.activity()->setResumed(true);
    ASSERT_TRUE(prompt->shown());

    prompt->confirm();
    main.loop.runUntilIdle();
    EXPECT_EQ(links.opened, std::vector<std::string> { "https://releases.example.test/scorvane" });
    EXPECT_FALSE(prompt->shown());
    EXPECT_FALSE(room.prompts()->updateNotify()) << "the CLEAR PASS reminder may have its turn";
}

} // namespace
} // namespace djmax::ui::testing
