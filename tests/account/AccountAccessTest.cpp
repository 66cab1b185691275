#include "SessionFixture.h"

#include "account/AccountAccess.h"
#include "account/AccountTexts.h"
#include "account/NativePreferences.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace account {
namespace {

using namespace std::chrono_literals;
using test::kAlice;
using test::kBob;
using testing_support::jsonReply;
using testing_support::RecordedRequest;

const std::string kAllOn = R"({"game.djmax":true,"game.osu":true,"events.participate":true,"cloud.backup":true,)"
                           R"("community.use":true,"community.post":true,"lobby.use":true})";

CapabilityPolicy policyOf(std::initializer_list<std::pair<std::string, bool>> changes)
{
    CapabilityPolicy policy;
    for (const std::string_view key : CAPABILITY_KEYS) {
        policy.emplace_back(key, true);
    }
    for (const auto& [key, on] : changes) {
        for (auto& entry : policy) {
            if (entry.first == key) {
                entry.second = on;
            }
        }
    }
    return policy;
}

class AccountAccessTest : public test::SessionFixture {
protected:
    void answer(const std::string& owner, const std::string& capabilities)
    {
        fake.server().reply("GET", "/v1/me/access",
            jsonReply(200, R"({"owner":")" + owner + R"(","capabilities":)" + capabilities + "}"));
    }
    void bind(const std::optional<std::string>& owner)
    {
        callers.run([&] { access().bind(owner); });
    }
    void refresh(const std::string& owner, bool force)
    {
        callers.run([&] { access().refresh(owner, force); });
    }
    [[nodiscard]] AccountAccess& access() { return service.access(); }
    [[nodiscard]] AccountAccessState state() { return service.access().state().value(); }
    [[nodiscard]] std::optional<std::string> cached(const std::string& owner) const
    {
        return NativePreferences::open("qz-account-access").getString(owner, std::nullopt);
    }
    [[nodiscard]] std::size_t fetches() const { return fake.requestsTo("GET", "/v1/me/access").size(); }
};

TEST(AccountAccessState, UnknownKeysAreRefusedAndMissingSwitchesAllowed)
{
    AccountAccessState state;
    EXPECT_TRUE(state.allows("game.djmax")) << "no policy yet: the service enforces";
    EXPECT_FALSE(state.allows("game.unknown"));
    state.policy = { { "game.unknown", true }, { "lobby.use", false } };
    EXPECT_FALSE(state.allows("game.unknown"));
    EXPECT_FALSE(state.allows("lobby.use"));
    EXPECT_TRUE(state.allows("cloud.backup"));
    state.owner = kAlice;
    state.policy = policyOf({ { "cloud.backup", false } });
    EXPECT_FALSE(state.allows("cloud.backup"));
    const AccountAccessState described { kAlice, { { "game.djmax", true } }, true, "x" };
    EXPECT_EQ(described.toString(),
        "AccountAccessState(owner=" + kAlice + ", policy={game.djmax=true}, busy=true, message=x)");
}

TEST(CapabilityPolicy, ReadsEveryKeyAsABooleanInAnyCase)
{
    const auto parse = [](const std::string& text) { return parsePolicy(core::json::parse(text)); };
    EXPECT_EQ(parse(R"({"game.djmax":"TRUE","game.osu":"false","events.participate":"tRuE","cloud.backup":true,)"
                    R"("community.use":"True","community.post":false,"extra":1})"),
        policyOf({ { "game.osu", false }, { "community.post", false } }));
    for (const std::string bad : { R"("game.osu":1)", R"("game.osu":0)", R"("game.osu":null)", R"("game.osu":"yes")",
             R"("lobby.use":null)", R"("lobby.use":2)" }) {
        std::string text = kAllOn;
        const std::string key = bad.substr(0, bad.find(':'));
        text.replace(text.find(key), text.find(',', text.find(key)) - text.find(key), bad);
        EXPECT_THROW(static_cast<void>(parse(text)), core::InvalidArgument) << text;
    }
    std::string withoutPost = kAllOn;
    withoutPost.erase(withoutPost.find(R"("community.post":true,)"), 22);
    EXPECT_THROW(static_cast<void>(parse(withoutPost)), core::InvalidArgument);
    std::string withoutLobby = kAllOn;
    withoutLobby.erase(withoutLobby.find(R"(,"lobby.use":true)"), 17);
    EXPECT_EQ(parse(withoutLobby), policyOf({}));
}

TEST_F(AccountAccessTest, BindShowsTheCacheThenRefreshesByForce)
{
    signIn(sessionOf(kAlice, 3'600'000));
    answer(kAlice,
        R"({"game.osu":false,"game.djmax":true,"events.participate":true,"cloud.backup":true,)"
        R"("community.use":true,"community.post":true,"extra":{"x":1}})");
    bind(kAlice);
    EXPECT_EQ(state(), (AccountAccessState { kAlice, policyOf({ { "game.osu", false } }), false, std::nullopt }));
    EXPECT_EQ(cached(kAlice),
        R"({"game.djmax":true,"game.osu":false,"events.participate":true,"cloud.backup":true,)"
        R"("community.use":true,"community.post":true,"lobby.use":true})")
        << "the switches are kept, not the service's object";
    EXPECT_FALSE(state().allows("game.osu"));

    // The next bind shows the cached switches; a failed refresh keeps them.
    answer(kAlice, R"({"bad":true})");
    bind(kAlice);
    EXPECT_EQ(state().policy, policyOf({ { "game.osu", false } }));
    EXPECT_EQ(state().message, texts::kAccessRefreshFailed) << "a reply that does not read";
    EXPECT_FALSE(state().busy);
}

TEST_F(AccountAccessTest, TheServicesWholeObjectKeptByEarlierVersionsIsStillRead)
{
    signIn(sessionOf(kAlice, 3'600'000));
    auto editor = NativePreferences::open("qz-account-access").edit();
    ASSERT_TRUE(editor
                    .putString(kAlice,
                        R"({"game.osu":false,"game.djmax":true,"events.participate":true,"cloud.backup":true,)"
                        R"("community.use":true,"community.post":true,"extra":{"x":1}})")
                    .commit());
    fake.server().reply("GET", "/v1/me/access", jsonReply(503, "{}"));
    bind(kAlice);
    EXPECT_EQ(state().policy, policyOf({ { "game.osu", false } }));
}

TEST_F(AccountAccessTest, LargeRepliesKeepTheCacheSmall)
{
    // Replies near the 256 KiB cap, one with bytes that are not UTF-8 (each read as three bytes of
    // U+FFFD), once made a file of three accounts too large to read back.
    const std::string padding(250'000, 'p');
    const std::string broken(250'000, '\xFF');
    const std::vector<std::pair<std::string, std::string>> replies { { kAlice, padding }, { kBob, broken },
        { "00000000-0000-4000-8000-000000000003", padding } };
    for (const auto& [owner, pad] : replies) {
        signIn(sessionOf(owner, 3'600'000));
        std::string capabilities = kAllOn;
        capabilities.insert(1, R"("pad":")" + pad + R"(",)");
        answer(owner, capabilities);
        bind(owner);
        EXPECT_EQ(state(), (AccountAccessState { owner, policyOf({}), false, std::nullopt }));
        ASSERT_TRUE(cached(owner).has_value());
        EXPECT_LT(cached(owner)->size(), 200U);
    }
    EXPECT_LT(std::filesystem::file_size(NativePreferences::open("qz-account-access").path()), 1000U);
    bind(kAlice);
    EXPECT_EQ(state().policy, policyOf({}));
}

TEST_F(AccountAccessTest, AReplyForAnotherOwnerIsNeitherCachedNorShown)
{
    signIn(sessionOf(kAlice, 3'600'000));
    answer(kBob, kAllOn);
    bind(kAlice);
    EXPECT_EQ(state().message, texts::kAccessRefreshFailed) << "a reply that does not read";
    EXPECT_TRUE(state().policy.empty());
    EXPECT_EQ(cached(kAlice), std::nullopt);
    EXPECT_EQ(cached(kBob), std::nullopt);
}

TEST_F(AccountAccessTest, UnforcedRefreshesWaitAMinute)
{
    signIn(sessionOf(kAlice, 100'000'000));
    answer(kAlice, kAllOn);
    bind(kAlice);
    ASSERT_EQ(fetches(), 1U);
    clock.advanceBy(59'999);
    refresh(kAlice, false);
    EXPECT_EQ(fetches(), 1U);
    clock.advanceBy(1);
    refresh(kAlice, false);
    EXPECT_EQ(fetches(), 2U);
    refresh(kAlice, true);
    EXPECT_EQ(fetches(), 3U);
    refresh(kBob, true);
    EXPECT_EQ(fetches(), 3U) << "not the bound owner";
}

TEST_F(AccountAccessTest, ABrokenCacheEntryCountsAsNone)
{
    signIn(sessionOf(kAlice, 3'600'000));
    auto editor = NativePreferences::open("qz-account-access").edit();
    ASSERT_TRUE(editor.putString(kAlice, "[not an object]").commit());
    fake.server().reply("GET", "/v1/me/access", jsonReply(503, "{}"));
    bind(kAlice);
    EXPECT_TRUE(state().policy.empty());
    EXPECT_EQ(state().message, "账号服务暂不可用");
    EXPECT_TRUE(state().allows("lobby.use"));
}

TEST_F(AccountAccessTest, BindingNobodyPublishesOnlyWhenSignedOut)
{
    signIn(sessionOf(kAlice, 3'600'000));
    answer(kAlice, kAllOn);
    bind(kAlice);
    const AccountAccessState bound = state();
    bind(std::nullopt);
    EXPECT_EQ(state(), bound) << "someone is still signed in";
    callers.run([&] { service.logout(); });
    bind(std::nullopt);
    EXPECT_EQ(state(), AccountAccessState {});
}

TEST_F(AccountAccessTest, ANewBindWinsOverARefreshStillInFlight)
{
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    fake.server().on("GET", "/v1/me/access", [&](const RecordedRequest& request) {
        const bool alice = request.header("Authorization") == "Bearer alice-access";
        if (alice) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, 10s, [&] { return open; });
        }
        return jsonReply(200, R"({"owner":")" + (alice ? kAlice : kBob) + R"(","capabilities":)" + kAllOn + "}");
    });
    auto editor = NativePreferences::open("qz-account-access").edit();
    ASSERT_TRUE(editor
                    .putString(kBob,
                        R"({"game.djmax":false,"game.osu":true,"events.participate":true,)"
                        R"("cloud.backup":true,"community.use":true,"community.post":true})")
                    .commit());
    auto alice = sessionOf(kAlice, 3'600'000);
    alice.access = "alice-access";
    signIn(alice);
    auto bindingAlice = callers.scope().launch(core::Dispatchers::io(), [&] { access().bind(kAlice); });
    ASSERT_TRUE(fake.server().waitForRequests(1, 5s));

    auto bob = sessionOf(kBob, 3'600'000);
    bob.access = "bob-access";
    signIn(bob);
    auto bindingBob = callers.scope().launch(core::Dispatchers::io(), [&] { access().bind(kBob); });
    ASSERT_TRUE(test::eventually([&] { return state().owner == kBob; }));
    EXPECT_FALSE(state().allows("game.djmax")) << "Bob's cached switches show while Alice's refresh runs";
    {
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    bindingAlice.join();
    bindingBob.join();
    EXPECT_EQ(state(), (AccountAccessState { kBob, policyOf({}), false, std::nullopt }));
    EXPECT_EQ(cached(kAlice), std::nullopt) << "Alice's late reply is dropped";
    EXPECT_EQ(fetches(), 2U);
}

} // namespace
} // namespace account
