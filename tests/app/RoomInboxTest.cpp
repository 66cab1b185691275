/*
 * Follows the unread count from the account service through the owner's community account to the
 * inbox room, which stays closed throughout. The signed-in test seeds the fake service and logs in
 * before it mounts the room, then changes the count on the account itself to see the inbox follow.
 * The guest test mounts a room with no account behind it.
 */
#include "MountedRoom.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxSession.h"
#include "account/ui/inbox/InboxRoom.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::MountedRoom;
using testing_support::pumpUntil;

// `n` has to be a single digit, as it completes the last group of the id. Letters are a minute
// apart, so letter(2, false) is created 120 seconds after the base time and a higher number is
// newer. An unread letter leaves `readAt` at its default.
testing_support::FakeAccountService::InboxMessage letter(int n, bool read)
{
    testing_support::FakeAccountService::InboxMessage message;
    message.id = "00000000-0000-4000-8000-00000000000" + std::to_string(n);
    message.kind = "admin";
    message.title = "标题";
    message.body = "正文";
    message.created = 1'709'251'200 + n * 60;
    if (read) {
        message.readAt = message.created + 60;
    }
    return message;
}

// The selector marks the inbox from the owner's community account, which the rooms read at once:
// the inbox room need not have been opened, and its session keeps that same count.
TEST(RoomInbox, TheSelectorsCountIsTheCommunityAccountsBeforeTheInboxOpens)
{
    MountedRoom mounted({}, nullptr);
    testing_support::FakeAccountService& service = mounted.accountService();
    service.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
    // One letter is read and two are not, which makes the count of 2 expected below.
    service.serveInbox({ .messages = { letter(1, true), letter(2, false), letter(3, false) } });
    testing::RootWindow::run([&] { mounted.application().accountService().login("alice@example.com", u"pw"); });
    ASSERT_NE(mounted.open(kAlice), nullptr);

    account::ui::inbox::InboxRoom* inbox = mounted.mount().inbox();
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->signedIn());
    EXPECT_FALSE(inbox->open());
    const std::shared_ptr<account::community::CommunityAccount> community = mounted.mount().communityAccount();
    ASSERT_NE(community, nullptr);
    EXPECT_EQ(&inbox->session()->account(), community.get()) << "one count for the selector and the inbox";
    ASSERT_TRUE(pumpUntil([&] { return inbox->unread() == 2; })) << inbox->unread();
    EXPECT_TRUE(service.requestsTo("POST", account::inbox::InboxSession::QUERY_PATH).empty())
        << "the count came from the unread route, not from a sync";

    // The service still holds two unread letters, so a 0 in the inbox can only have come from the
    // account.
    community->updateUnread(0);
    EXPECT_TRUE(pumpUntil([&] { return inbox->unread() == 0; }));
}

// A guest has no community account at all: the pointer is null, and the inbox has to answer 0
// without it.
TEST(RoomInbox, TheGuestsInboxOnlyAsksForASignIn)
{
    MountedRoom mounted({}, nullptr);
    ASSERT_NE(mounted.open(), nullptr);
    account::ui::inbox::InboxRoom* inbox = mounted.mount().inbox();
    ASSERT_NE(inbox, nullptr);
    EXPECT_FALSE(inbox->signedIn());
    EXPECT_EQ(inbox->unread(), 0);
    EXPECT_EQ(mounted.mount().communityAccount(), nullptr);
}

} // namespace
} // namespace app
