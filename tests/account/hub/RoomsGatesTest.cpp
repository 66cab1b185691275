#include "HubFixture.h"

#include "account/hub/RoomsGates.h"

#include "games/RegisteredGames.h"

#include <gtest/gtest.h>

namespace account::hub::test {
namespace {

AccountAccessState accessWith(CapabilityPolicy policy)
{
    AccountAccessState access;
    access.owner = kAlice;
    access.policy = std::move(policy);
    return access;
}

TEST(RoomsGates, TheGuestMayOpenEveryFeatureAndAnAccountFollowsItsSwitches)
{
    const AccountAccessState access = accessWith({ { "lobby.use", false } });
    EXPECT_TRUE(roomsAllow(std::nullopt, access, "lobby.use"));
    EXPECT_TRUE(roomsAllow(std::nullopt, access, "anything"));
    EXPECT_FALSE(roomsAllow(AccountUser { kAlice, "a" }, access, "lobby.use"));
    EXPECT_TRUE(roomsAllow(AccountUser { kAlice, "a" }, access, "game.osu")) << "a known key without a switch";
    EXPECT_FALSE(roomsAllow(AccountUser { kAlice, "a" }, access, "unknown.key"));
}

TEST(RoomsGates, TargetsOnCommunityPagesSendTheGameRoomsHome)
{
    struct Case {
        std::string page;
        std::string expected;
    };
    for (const Case& c : std::vector<Case> { { "events", "home" }, { "inbox", "home" }, { "community", "home" },
             { "lobby", "home" }, { "scores", "scores" }, { "account", "account" } }) {
        EXPECT_EQ(roomsLoginTarget(GameLoginTarget { "osu", c.page }), (GameLoginTarget { "osu", c.expected }))
            << c.page;
    }
    EXPECT_EQ(roomsLoginTarget(std::nullopt), std::nullopt);
}

TEST(RoomsGates, ARefusedModuleOffersTheOtherGamesOpenToTheAccountInRegistryOrder)
{
    const games::GameRegistry& registry = games::registeredGames();
    const auto ids = [&](const AccountAccessState& access, std::string_view refused) {
        std::vector<std::string> found;
        for (const games::GameDefinition* game : restrictedAlternatives(registry, refused, access)) {
            found.push_back(game->id());
        }
        return found;
    };
    EXPECT_EQ(ids(accessWith({}), "djmax"), std::vector<std::string> { "osu" }) << "no switch: open";
    EXPECT_EQ(
        ids(accessWith({ { "game.djmax", false }, { "game.osu", false } }), "djmax"), std::vector<std::string> {});
    EXPECT_EQ(ids(accessWith({ { "game.osu", false } }), "osu"), std::vector<std::string> { "djmax" });
}

using GameEntry = HubFixture;

TEST_F(GameEntry, ReportsTheActivityOfTheRoomsAccountOnlyWhileItIsSignedInAndAllowed)
{
    const auto entered
        = [this](const std::optional<AccountUser>& user, const AccountAccessState& access, const std::string& game) {
              bool result = false;
              run([&] { result = reportGameEntry(service, user, access, game); });
              return result;
          };
    run([this] { service.restore(); });
    login("alice@example.com");
    const AccountUser alice { kAlice, "alice@example.com" };

    EXPECT_TRUE(entered(alice, accessWith({}), "djmax"));
    const auto sent = fake.requestsTo("POST", "/v1/activity");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body, R"({"game":"djmax"})");

    EXPECT_FALSE(entered(std::nullopt, accessWith({}), "djmax"));
    EXPECT_FALSE(entered(alice, accessWith({ { "game.osu", false } }), "osu"));
    EXPECT_FALSE(entered(AccountUser { kBob, "b" }, accessWith({}), "djmax"));
    EXPECT_EQ(fake.requestsTo("POST", "/v1/activity").size(), 1U) << "guest, refused game, switched account";

    // A lost report is still the account's entry: the backup's sync follows it.
    fake.server().reply("POST", "/v1/activity", testing_support::jsonReply(500, "{}"));
    EXPECT_TRUE(entered(alice, accessWith({}), "djmax"));
}

} // namespace
} // namespace account::hub::test
