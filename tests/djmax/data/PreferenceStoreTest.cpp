/*
 * Runs the preference store against a real file in a temporary data home. Writes go through the
 * store's setters, and results are read back in two ways: as the typed record from the store's
 * stream, which fills in defaults, and as the raw key map decoded from the file, which shows
 * exactly what was written. Comparing the two tells a missing key from a default and a rejected
 * value from one that is merely hidden on reading. Each fixture test starts with its own home and
 * no preference file.
 */
#include "djmax/data/PreferenceStore.h"

#include "djmax/data/DataSpace.h"
#include "djmax/data/PreferenceFileCodec.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "support/ScopedDataHome.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <typeinfo>

namespace djmax {
namespace {

// Must stay in lower case: the construction test shows that an id in upper-case hex is refused.
constexpr const char* kPreferenceSpace = "5a6b7c8d-0000-4000-8000-00000000abcd";

// Gives each test a fresh data home and one store on the same space id.
class PreferenceStoreTest : public testing::Test {
protected:
    /// The raw contents of the file, as the writers left them.
    [[nodiscard]] PreferenceMap stored() const
    {
        const std::string path = preferenceFilePath(kPreferenceSpace);
        // A space that was never written counts as an empty map, so the helper also works before
        // the first commit.
        if (!std::filesystem::exists(path)) {
            return {};
        }
        return decodePreferenceFile(core::AtomicDataFile(path).read());
    }

    // A new collector gets the present record as its first item, so each call opens a fresh stream
    // instead of waiting for a change.
    [[nodiscard]] Preferences current() { return store_.flow().receive(); }

    // Must be declared before the store: members are built in order and destroyed in reverse, so
    // the redirected home exists for the store's whole life.
    testing_support::ScopedDataHome home_;
    PreferenceStore store_ { kPreferenceSpace };
};

TEST(PreferenceStoreConstructionTest, AnInvalidStorageIdIsRefusedBeforeAnythingIsCreated)
{
    const testing_support::ScopedDataHome home;
    EXPECT_THROW(PreferenceStore("5A6B7C8D-0000-4000-8000-00000000ABCD"), core::InvalidArgument);
    EXPECT_THROW(PreferenceStore("../outside"), core::InvalidArgument);
    // The ids are checked before any path is made; "../outside" would otherwise lead out of the
    // data directory.
    EXPECT_FALSE(std::filesystem::exists(home.root() / "data"));
}

TEST_F(PreferenceStoreTest, ANewSpaceReadsTheDefaultsWithoutWritingAFile)
{
    EXPECT_EQ(current(), Preferences());
    EXPECT_FALSE(std::filesystem::exists(preferenceFilePath(kPreferenceSpace)));
    EXPECT_EQ(store_.fileFailure(), std::nullopt);
}

TEST_F(PreferenceStoreTest, StoresOfOneSpaceShareTheirData)
{
    PreferenceStore other(kPreferenceSpace);
    // The collector belongs to the second store while the write goes through the first, so the new
    // mode arrives only if both share one source.
    auto collector = other.flow();
    EXPECT_EQ(collector.receive().mode, 4);
    store_.mode(8);
    EXPECT_EQ(collector.tryReceive()->mode, 8);
}

TEST_F(PreferenceStoreTest, TheStreamEmitsOneRecordPerCommit)
{
    // The initial record is taken off first, so that the next item can only come from the commit
    // below.
    auto collector = store_.flow();
    (void)collector.receive();
    // Three keys change in one commit. If each key were committed separately, the first record
    // would lack some of the values and the last tryReceive would find another one.
    store_.identity("Kite", "token", 42);
    const std::optional<Preferences> next = collector.tryReceive();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->nickname, "Kite");
    EXPECT_EQ(next->method, "token");
    EXPECT_EQ(next->userNo, 42);
    EXPECT_EQ(collector.tryReceive(), std::nullopt);
}

TEST_F(PreferenceStoreTest, FailedChecksWriteNothing)
{
    // Gives the file two known values, so that a refused goal or accent that still wrote something
    // would change the map compared after each case.
    store_.text("powerGoals", R"({"djmax:5:4":100})");
    store_.text("accent", "gold");
    const PreferenceMap before = stored();
    struct Case {
        const char* name;
        std::function<void()> call;
        const std::type_info& failure;
        const char* message;
    };
    const double nan = std::nan("");
    const double infinity = std::numeric_limits<double>::infinity();
    // Where a restore checks both the old and the new value, the cases isolate one reason. The
    // 33-unit name comes with the correct current name, so only its length can fail, while
    // "Someone" comes with a valid new name and fails the comparison.
    const Case cases[] = {
        { "goal of user 0", [&] { store_.powerGoal(0, 4, 1.0); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "goal in mode 7", [&] { store_.powerGoal(5, 7, 1.0); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "negative goal", [&] { store_.powerGoal(5, 4, -1.0); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "goal too high", [&] { store_.powerGoal(5, 4, 10000.5); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "NaN goal", [&] { store_.powerGoal(5, 4, nan); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "infinite goal", [&] { store_.powerGoal(5, 4, infinity); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "step 4", [&] { store_.onboardingStep(4); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "step -1", [&] { store_.onboardingStep(-1); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "unknown effect", [&] { store_.effect("demoMode", true); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "five hex digits", [&] { store_.customAccent("#a1b2c"); }, typeid(core::MissingValue),
            "Required value was null." },
        { "QQ with leading 0", [&] { store_.profile("Kite", "012345"); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "33-unit name", [&] { store_.restoreProfileName("DJMAX 玩家", std::string(33, 'x')); },
            typeid(core::InvalidArgument), "Failed requirement." },
        { "name changed", [&] { store_.restoreProfileName("Someone", "Kite"); }, typeid(core::InvalidState),
            "本机昵称已改变，请重试" },
        { "four-digit QQ", [&] { store_.restoreQq("", "1234"); }, typeid(core::InvalidArgument),
            "Failed requirement." },
        { "QQ changed", [&] { store_.restoreQq("99999", "12345"); }, typeid(core::InvalidState),
            "QQ号已在本机更改，请重试" },
        { "upper-case game", [&] { store_.lastGame("Osu"); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "tab 10", [&] { store_.roomTab("osu", 10); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "tab -1", [&] { store_.roomTab("osu", -1); }, typeid(core::InvalidArgument), "Failed requirement." },
        { "tab of a bad game", [&] { store_.roomTab("", 1); }, typeid(core::InvalidArgument), "Failed requirement." },
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << " succeeded";
        } catch (const core::Failure& failure) {
            // The failure is caught by its base class, but typeid of a polymorphic reference gives
            // the thrown type. The match is exact: a subclass of the expected type would not pass.
            EXPECT_EQ(typeid(failure), c.failure) << c.name;
            EXPECT_EQ(failure.message(), c.message) << c.name;
        }
        EXPECT_EQ(stored(), before) << c.name;
    }
}

TEST_F(PreferenceStoreTest, GoalsAreSetInPlaceAddedLastAndRemoved)
{
    // The invalid "djmax:0:4" is planted on purpose. Setting a goal parses, changes and rewrites
    // the whole object, so that member disappears and the untouched 200 comes back as 200.0.
    store_.text("powerGoals", R"({"djmax:5:4":100,"djmax:0:4":1,"djmax:6:8":200})");
    store_.powerGoal(5, 4, 10000.0);
    // Zero is a real goal and is appended at the end; only nullopt removes a member.
    store_.powerGoal(7, 5, 0.0);
    EXPECT_EQ(stored().get<std::string>("powerGoals"), R"({"djmax:5:4":10000.0,"djmax:6:8":200.0,"djmax:7:5":0.0})");
    store_.powerGoal(5, 4, std::nullopt);
    EXPECT_EQ(stored().get<std::string>("powerGoals"), R"({"djmax:6:8":200.0,"djmax:7:5":0.0})");
    EXPECT_EQ(current().powerGoal(6, 8), 200.0);
}

TEST_F(PreferenceStoreTest, GoalsReplaceATextThatIsNotJson)
{
    // Removing a goal that does not exist still commits, leaving an empty object where there was
    // no key.
    store_.powerGoal(5, 4, std::nullopt);
    EXPECT_EQ(stored().get<std::string>("powerGoals"), "{}");
    store_.text("powerGoals", "not json");
    store_.powerGoal(5, 4, 1.5);
    EXPECT_EQ(stored().get<std::string>("powerGoals"), R"({"djmax:5:4":1.5})");
}

TEST_F(PreferenceStoreTest, MultiKeyWritersCommitTogether)
{
    // A step other than zero comes first, so that the reset by completeOnboarding can be seen.
    store_.onboardingStep(2);
    store_.completeOnboarding();
    store_.customAccent("  #a1b2c3 ");
    // This writer takes 40 characters, although restoreProfileName refuses 33, and it accepts an
    // empty QQ number, which is stored as empty text rather than left out.
    store_.profile(std::string(40, 'n'), "");
    store_.identity("Kite", "nickname", 7);
    const Preferences preferences = current();
    EXPECT_TRUE(preferences.onboardingComplete);
    EXPECT_EQ(preferences.onboardingStep, 0);
    EXPECT_EQ(preferences.customAccent, "#A1B2C3");
    EXPECT_EQ(preferences.accent, "custom");
    EXPECT_EQ(preferences.profileName, std::string(40, 'n'));
    EXPECT_EQ(stored().get<std::string>("qq"), "");
    EXPECT_EQ(stored().get<std::int64_t>("userNo"), 7);
    EXPECT_EQ(stored().get<std::int32_t>("onboardingStep"), 0);
}

TEST_F(PreferenceStoreTest, RestoresCompareWithTheStoredValue)
{
    // The first argument is the value the caller believes is current. Nothing is stored yet, so it
    // is compared with the default name.
    store_.restoreProfileName("DJMAX 玩家", "夜明けのシンフォニー");
    EXPECT_EQ(current().profileName, "夜明けのシンフォニー");
    store_.restoreProfileName("夜明けのシンフォニー", std::string(32, 'x'));
    EXPECT_EQ(current().profileName, std::string(32, 'x'));

    store_.restoreQq("", "12345");
    EXPECT_EQ(current().qq, "12345");
    store_.restoreQq("12345", "");
    EXPECT_EQ(current().qq, "");
    // Plants a text that is no valid QQ number. Only the new value has to be valid: "0000" is
    // accepted below as the old one because it equals what is stored.
    store_.text("qq", "0000");
    EXPECT_THROW(store_.restoreQq("", "12345"), core::InvalidState)
        << "the stored text counts, not what the record shows";
    store_.restoreQq("0000", "54321");
    EXPECT_EQ(current().qq, "54321");
}

TEST_F(PreferenceStoreTest, SingleKeyWritersChangeOnlyTheirKey)
{
    store_.text("avatar", "/somewhere/avatar-1.png");
    store_.clearLegacyAvatar();
    EXPECT_FALSE(stored().entries().contains("avatar"));
    // The first flag picks the board, true for the b30 key and false for the b70 key; the second
    // is the direction. The other board's key must stay absent.
    store_.boardSort(true, true);
    EXPECT_EQ(stored().get<bool>("b30Ascending"), true);
    EXPECT_FALSE(stored().entries().contains("b70Ascending"));
    store_.boardSort(false, true);
    EXPECT_EQ(stored().get<bool>("b70Ascending"), true);
    // The tab is kept under a key made from the game id, "tab:osu". Tab 9 passes here, and 10 is
    // refused in the failed checks above.
    store_.roomTab("osu", 9);
    EXPECT_EQ(stored().get<std::int32_t>("tab:osu"), 9);
    store_.effect("glassFrost", false);
    store_.demoMode(true);
    store_.mode(6);
    store_.lastGame("osu");
    store_.b100Compact(true);
    store_.announced("2.3.1");
    // The raw text writer does not check the language. The record replaces the unknown "fr" by
    // "ko" when it is read.
    store_.text("titleLanguage", "fr");
    store_.text("never-read", "kept");
    const Preferences preferences = current();
    EXPECT_FALSE(preferences.glassFrost);
    EXPECT_TRUE(preferences.demoMode);
    EXPECT_EQ(preferences.mode, 6);
    EXPECT_EQ(preferences.lastGame, "osu");
    EXPECT_TRUE(preferences.b100Compact);
    EXPECT_EQ(preferences.announcedVersion, "2.3.1");
    EXPECT_EQ(preferences.titleLanguage, "ko");
    EXPECT_EQ(preferences.roomTabs.find(std::string("osu")) != nullptr, true);
    EXPECT_EQ(stored().get<std::string>("never-read"), "kept");
}

TEST_F(PreferenceStoreTest, ACorruptFileLeavesTheSpaceUsableAndSaysSo)
{
    // The fixture has already built its store, so the damage is found only because the file is not
    // loaded before the first read below.
    core::AtomicDataFile(preferenceFilePath(kPreferenceSpace)).write(core::bytesOf("\x0a\xff\xff\xff\xff\x0f"));
    EXPECT_EQ(current(), Preferences());
    ASSERT_TRUE(store_.fileFailure().has_value());
    EXPECT_EQ(store_.fileFailure()->message(),
        "设置文件已损坏，已改用默认设置；原文件已另存为 settings.preferences_pb.corrupt");
    // Writing after the damage must work as in a new space, and the value must be readable again.
    store_.mode(5);
    EXPECT_EQ(current().mode, 5);
}

} // namespace
} // namespace djmax
