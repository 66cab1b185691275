#include "CommunityFixture.h"

#include "account/NativePreferences.h"
#include "account/community/CommunityTexts.h"
#include "account/community/ProfileNameSync.h"

#include "core/Failure.h"
#include "core/json/Parser.h"
#include "core/text/Utf16.h"
#include "support/Reply.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace account::community::test {
namespace {

using testing_support::FakeAccountService;

constexpr const char* D = "DJMAX 玩家";
constexpr const char* SYNCED = "昵称已同步到账号";
constexpr const char* CONFLICT = "云端与本机昵称不同，请选择保留哪一份。";
constexpr const char* UNSET = "尚未设置账号昵称；编辑保存后自动同步。";
constexpr const char* LONG_CLOUD = "云端昵称较长，请选择使用本机昵称或在本机编辑后同步";
constexpr const char* CLOUD_MOVED = "云端昵称已改变，请重新同步并比较";

/// The local nickname of a data space, with the store's compare-and-set.
struct LocalNickname {
    std::mutex mutex;
    std::string name = D;
    /// Runs once inside the next read after the profile request, as an edit made meanwhile would.
    std::function<void()> beforeNextRead;
    /// Runs once inside the next compare-and-set, before it compares: an edit that came between.
    std::function<void()> beforeRestore;
    int reads = 0;

    ProfileNameSync::LocalName hooks()
    {
        return { [this] {
                    std::function<void()> edit;
                    {
                        std::lock_guard hold(mutex);
                        if (++reads == 2) {
                            edit = std::exchange(beforeNextRead, nullptr);
                        }
                    }
                    if (edit) {
                        edit();
                    }
                    std::lock_guard hold(mutex);
                    return name;
                },
            [this](std::string_view expected, std::string_view value) {
                core::require(core::text::utf16Length(value) <= 32);
                if (std::function<void()> edit = std::exchange(beforeRestore, nullptr)) {
                    edit();
                }
                std::lock_guard hold(mutex);
                if (name != expected) {
                    throw core::InvalidState("本机昵称已改变，请重试");
                }
                name = std::string(value);
            } };
    }
    void set(std::string next)
    {
        std::lock_guard hold(mutex);
        name = std::move(next);
    }
    [[nodiscard]] std::string get()
    {
        std::lock_guard hold(mutex);
        return name;
    }
};

class ProfileNameSyncTest : public CommunityFixture {
protected:
    ProfileNameSyncTest() { signIn(); }

    /// The base of alice: `base`, or none.
    static void setBase(const std::optional<std::string>& base)
    {
        NativePreferences::Editor editor = NativePreferences::open("qz-profile-name-sync").edit();
        if (base) {
            editor.putString(kAlice, *base);
        } else {
            editor.remove(kAlice);
        }
        ASSERT_TRUE(editor.commit());
    }
    [[nodiscard]] static std::optional<std::string> base()
    {
        return NativePreferences::open("qz-profile-name-sync").getString(kAlice, std::nullopt);
    }
    void sync(bool force = false)
    {
        callers.run([&] { names.sync(force); });
    }
    [[nodiscard]] std::vector<std::string> patches() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : fake.requestsTo("PATCH", ProfileNameSync::NICKNAME_PATH)) {
            bodies.push_back(request.body);
        }
        return bodies;
    }
    [[nodiscard]] NameSyncState state() const { return names.state().value(); }

    LocalNickname local;
    ProfileNameSync names { service, kAlice, local.hooks() };
};

TEST_F(ProfileNameSyncTest, TheNineRowsOfTheComparison)
{
    const std::string P = "星光", Q = "夜行者", R = "旧名";
    const struct {
        std::string l;
        std::optional<std::string> b;
        std::string c;
        bool force;
        // What follows: the local nickname, the base, the patched nickname (none: no write), the
        // message and the pending choice.
        std::string localAfter;
        std::optional<std::string> baseAfter;
        std::optional<std::string> patched;
        std::string message;
        std::optional<std::string> cloudName;
    } rows[] = {
        { D, std::nullopt, P, false, P, P, std::nullopt, SYNCED, std::nullopt },
        { Q, Q, P, false, P, P, std::nullopt, SYNCED, std::nullopt },
        { Q, P, P, false, Q, Q, Q, SYNCED, std::nullopt },
        { Q, R, P, false, Q, R, std::nullopt, CONFLICT, P },
        { Q, std::nullopt, P, false, Q, std::nullopt, std::nullopt, CONFLICT, P },
        { Q, R, P, true, Q, Q, Q, SYNCED, std::nullopt },
        { D, std::nullopt, "", false, D, std::nullopt, std::nullopt, UNSET, std::nullopt },
        { Q, R, " \u3000", false, Q, Q, Q, SYNCED, std::nullopt },
        { P, R, P, true, P, P, std::nullopt, SYNCED, std::nullopt },
    };
    int row = 0;
    for (const auto& c : rows) {
        SCOPED_TRACE(++row);
        ProfileNameSync fresh { service, kAlice, local.hooks() };
        local.set(c.l);
        setBase(c.b);
        fake.setNickname(kAlice, c.c);
        const std::size_t patchedBefore = patches().size();
        const std::int64_t revision = fake.profileOf(kAlice).second;
        callers.run([&] { fresh.sync(c.force); });

        EXPECT_EQ(local.get(), c.localAfter);
        EXPECT_EQ(base(), c.baseAfter);
        const std::vector<std::string> sent = patches();
        if (c.patched) {
            ASSERT_EQ(sent.size(), patchedBefore + 1);
            EXPECT_EQ(sent.back(),
                R"({"nickname":)" + core::json::Value::string(*c.patched).toText() + R"(,"expected_revision":)"
                    + std::to_string(revision) + "}");
            EXPECT_EQ(fake.profileOf(kAlice).first, *c.patched);
        } else {
            EXPECT_EQ(sent.size(), patchedBefore);
        }
        EXPECT_EQ(fresh.state().value().message, c.message);
        EXPECT_EQ(fresh.state().value().cloudName, c.cloudName);
        EXPECT_FALSE(fresh.state().value().busy);
    }
}

TEST_F(ProfileNameSyncTest, APatchAnswered409KeepsTheBaseAndAsksForANewComparison)
{
    local.set("夜行者");
    setBase("星光");
    fake.setNickname(kAlice, "星光");
    fake.setFault("PATCH", ProfileNameSync::NICKNAME_PATH, FakeAccountService::Fault { 409 });
    sync();
    EXPECT_EQ(state().message, CLOUD_MOVED);
    EXPECT_EQ(state().cloudName, std::nullopt);
    EXPECT_EQ(base(), "星光");
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), CLOUD_MOVED);
}

TEST_F(ProfileNameSyncTest, ALongCloudNicknameWaitsForTheLocalChoice)
{
    const std::string long33(33, 'n');
    fake.setNickname(kAlice, long33);
    sync();
    EXPECT_EQ(state().cloudName, long33);
    EXPECT_EQ(state().message, LONG_CLOUD);
    EXPECT_EQ(local.get(), D);
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), LONG_CLOUD);
}

TEST_F(ProfileNameSyncTest, AMalformedProfileFailsWithTheFeaturesOwnText)
{
    const char* replies[] = {
        R"({"revision":3})",
        R"({"nickname":"星光","revision":-1})",
        R"({"nickname":"12345678901234567890123456789012345678901","revision":1})",
        R"([])",
    };
    for (const char* reply : replies) {
        fake.server().on("GET", ProfileNameSync::PROFILE_PATH,
            [reply](const testing_support::RecordedRequest&) { return testing_support::jsonReply(200, reply); });
        sync();
        // The check's own text is English and internal: the player reads the feature's.
        EXPECT_EQ(state().message, "昵称同步失败，本机保存仍保留") << reply;
        EXPECT_EQ(state().cloudName, std::nullopt) << reply;
        EXPECT_TRUE(patches().empty());
    }
}

TEST_F(ProfileNameSyncTest, AnEditDuringTheProfileReadWritesNothing)
{
    local.set("夜行者");
    setBase("夜行者");
    fake.setNickname(kAlice, "星光");
    local.beforeNextRead = [this] { local.set("新名字"); };
    sync();
    EXPECT_EQ(state().message, "本机昵称刚刚改变，请重试同步");
    EXPECT_EQ(local.get(), "新名字");
    EXPECT_EQ(base(), "夜行者");
    EXPECT_TRUE(patches().empty());
}

TEST_F(ProfileNameSyncTest, RefreshAndWaitSaysOnlyWhatNeedsTheUser)
{
    fake.setNickname(kAlice, "星光");
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), std::nullopt) << "adopted";
    fake.setNickname(kAlice, "");
    local.set(D);
    setBase(std::nullopt);
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), std::nullopt) << "nothing to sync yet";
    local.set("夜行者");
    setBase("旧名");
    fake.setNickname(kAlice, "星光");
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), CONFLICT);
    fake.setFault("GET", ProfileNameSync::PROFILE_PATH, FakeAccountService::Fault { 503 });
    EXPECT_EQ(callers.run([&] { return names.refreshAndWait(); }), "服务暂时不可用");
    EXPECT_EQ(state().cloudName, std::nullopt) << "a failure drops the choice";
}

TEST_F(ProfileNameSyncTest, UseCloudAdoptsThePendingNameOrKeepsTheChoiceWhenTheLocalOneMoved)
{
    callers.run([&] { names.useCloud(); });
    EXPECT_EQ(local.get(), D) << "nothing pending, nothing done";

    local.set("夜行者");
    fake.setNickname(kAlice, "星光");
    sync();
    ASSERT_EQ(state().cloudName, "星光");

    local.beforeRestore = [this] { local.set("另一个"); };
    EXPECT_THROW(callers.run([&] { names.useCloud(); }), core::InvalidState);
    EXPECT_EQ(local.get(), "另一个");
    EXPECT_EQ(state().cloudName, "星光");
    EXPECT_EQ(state().message, CONFLICT);
    EXPECT_FALSE(state().busy);

    // The choice is still there to take.
    callers.run([&] { names.useCloud(); });
    EXPECT_EQ(local.get(), "星光");
    EXPECT_EQ(base(), "星光");
    EXPECT_EQ(state().message, SYNCED);
    EXPECT_EQ(state().cloudName, std::nullopt);
    EXPECT_TRUE(patches().empty()) << "adopting writes nothing to the account";
}

TEST_F(ProfileNameSyncTest, AnotherAccountSignedInCancelsTheSync)
{
    signOut();
    signIn("bob@example.com");
    EXPECT_EQ(callers.cancellationOf([&] { names.sync(true); }), "账号已切换");
    EXPECT_FALSE(state().busy);
    EXPECT_EQ(state().message, texts::kNameSyncInitial);
}

} // namespace
} // namespace account::community::test
