/*
 * Checks how stored settings become a complete Preferences record, without a file or a store. Each
 * test fills a PreferenceMap with raw values and passes it to readPreferences. Bad input does not
 * make the reader throw: a value that is absent, of the wrong kind or not allowed gives the
 * default, a step out of range is clamped, and a bad list entry is dropped alone. Unknown keys are
 * ignored.
 */
#include "djmax/data/PreferenceReader.h"

#include "djmax/data/PreferenceMap.h"
#include "djmax/data/Preferences.h"

#include <functional>
#include <gtest/gtest.h>

namespace djmax {
namespace {

Preferences read(std::initializer_list<std::pair<std::string, PreferenceValue>> entries)
{
    PreferenceMap contents;
    for (const auto& [key, value] : entries) {
        contents.set(key, value);
    }
    return readPreferences(contents);
}

TEST(PreferenceReaderTest, AnEmptyFileReadsAsTheDefaultRecord)
{
    const Preferences preferences = readPreferences(PreferenceMap());
    EXPECT_EQ(preferences, Preferences());
    // The comparison above uses the same default constructor on both sides and would miss a
    // changed default. This text spells the defaults out and catches it.
    EXPECT_EQ(preferences.toString(),
        "Preferences(nickname=, method=nickname, userNo=0, appearance=system, accent=silver, mode=4, "
        "profileName=DJMAX 玩家, avatar=, recentSearches=[], titleLanguage=ko, steamRegion=cn, demoMode=false, "
        "statusBlur=true, glassFrost=true, onboardingComplete=false, onboardingStep=0, powerGoals={}, qq=, "
        "lastGame=djmax, roomTabs={}, announcedVersion=, b70Ascending=false, b30Ascending=false, "
        "customAccent=#D8DFEC, b100Compact=false)");
}

TEST(PreferenceReaderTest, PlainValuesAreReadAsStored)
{
    // The values differ from their defaults, so a key that is not read shows up. The empty
    // profileName must stay empty and not turn into the default name, and userNo is beyond 32
    // bits.
    const Preferences preferences = read({ { "nickname", std::string("Kite") }, { "method", std::string("token") },
        { "userNo", std::int64_t { 1 } << 40 }, { "appearance", std::string("dark") },
        { "accent", std::string("gold") }, { "mode", std::int32_t { 7 } }, { "profileName", std::string("") },
        { "avatar", std::string("/x/avatar-1.png") }, { "demoMode", true }, { "statusBlur", false },
        { "glassFrost", false }, { "onboardingComplete", true }, { "announcedVersion", std::string("2.1.0") },
        { "b70Ascending", true }, { "b30Ascending", true }, { "b100Compact", true },
        { "unknown", std::string("ignored") } });
    // Comparing whole records also proves that the fields not set here kept their defaults and
    // that the unknown key changed nothing.
    Preferences expected;
    expected.nickname = "Kite";
    expected.method = "token";
    expected.userNo = std::int64_t { 1 } << 40;
    expected.appearance = "dark";
    expected.accent = "gold";
    expected.mode = 7;
    expected.profileName = "";
    expected.avatar = "/x/avatar-1.png";
    expected.demoMode = true;
    expected.statusBlur = false;
    expected.glassFrost = false;
    expected.onboardingComplete = true;
    expected.announcedVersion = "2.1.0";
    expected.b70Ascending = true;
    expected.b30Ascending = true;
    expected.b100Compact = true;
    EXPECT_EQ(preferences, expected);
}

TEST(PreferenceReaderTest, CheckedValuesFallBackToTheirDefaults)
{
    // One stored key with its value, and the condition the resulting record has to meet.
    struct Case {
        const char* key;
        PreferenceValue value;
        std::function<bool(const Preferences&)> holds;
    };
    // Choices match by exact case, so "EN" falls back to "ko". The step is clamped instead: 7
    // becomes 3 and -2 becomes 0. A qq of 5 or 11 digits passes, while 4 digits, a leading zero or
    // a letter leave it empty. The accent is trimmed, given its hash if absent and put in upper
    // case, but two hashes or three digits give the default. Kinds are not converted: a 32-bit 5
    // is no userNo, and the text "true" is no bool.
    const Case cases[] = {
        { "titleLanguage", std::string("EN"), [](const Preferences& p) { return p.titleLanguage == "ko"; } },
        { "titleLanguage", std::string("en"), [](const Preferences& p) { return p.titleLanguage == "en"; } },
        { "steamRegion", std::string("de"), [](const Preferences& p) { return p.steamRegion == "cn"; } },
        { "steamRegion", std::string("tw"), [](const Preferences& p) { return p.steamRegion == "tw"; } },
        { "onboardingStep", std::int32_t { 7 }, [](const Preferences& p) { return p.onboardingStep == 3; } },
        { "onboardingStep", std::int32_t { -2 }, [](const Preferences& p) { return p.onboardingStep == 0; } },
        { "qq", std::string("12345"), [](const Preferences& p) { return p.qq == "12345"; } },
        { "qq", std::string("12345678901"), [](const Preferences& p) { return p.qq == "12345678901"; } },
        { "qq", std::string("1234"), [](const Preferences& p) { return p.qq.empty(); } },
        { "qq", std::string("012345"), [](const Preferences& p) { return p.qq.empty(); } },
        { "qq", std::string("12a45"), [](const Preferences& p) { return p.qq.empty(); } },
        { "lastGame", std::string("osu"), [](const Preferences& p) { return p.lastGame == "osu"; } },
        { "lastGame", std::string("Osu"), [](const Preferences& p) { return p.lastGame == "djmax"; } },
        { "lastGame", std::string(""), [](const Preferences& p) { return p.lastGame == "djmax"; } },
        { "lastGame", std::string(33, 'a'), [](const Preferences& p) { return p.lastGame == "djmax"; } },
        { "customAccent", std::string(" #a1b2c3 "), [](const Preferences& p) { return p.customAccent == "#A1B2C3"; } },
        { "customAccent", std::string("a1b2c3"), [](const Preferences& p) { return p.customAccent == "#A1B2C3"; } },
        { "customAccent", std::string("##a1b2c3"), [](const Preferences& p) { return p.customAccent == "#D8DFEC"; } },
        { "customAccent", std::string("#abc"), [](const Preferences& p) { return p.customAccent == "#D8DFEC"; } },
        { "nickname", std::int32_t { 5 }, [](const Preferences& p) { return p.nickname.empty(); } },
        { "userNo", std::int32_t { 5 }, [](const Preferences& p) { return p.userNo == 0; } },
        { "demoMode", std::string("true"), [](const Preferences& p) { return !p.demoMode; } },
    };
    for (const Case& c : cases) {
        // The second read only serves the failure message, which shows the complete record.
        EXPECT_TRUE(c.holds(read({ { c.key, c.value } }))) << c.key << " " << read({ { c.key, c.value } }).toString();
    }
}

TEST(PreferenceReaderTest, SearchesDropBlankLinesAndKeepTheRestUntrimmed)
{
    // The text is split at line feeds. The empty line and the one of three spaces vanish, while "
    // b " keeps its spaces, so trimming decides only whether a line is blank.
    EXPECT_EQ(read({ { "searches", std::string("a\n\n   \n b ") } }).recentSearches,
        (std::vector<std::string> { "a", " b " }));
    // Empty text gives no searches at all, not a single empty one.
    EXPECT_TRUE(read({ { "searches", std::string("") } }).recentSearches.empty());
}

TEST(PreferenceReaderTest, RoomTabsNeedAGameIdAndAnIntegerTabFromZeroToNine)
{
    // Tabs 3 and 9 stay. 10 and -1 are dropped and not clamped, unlike the onboarding step. The
    // text "1" and the 64-bit 1 are of the wrong kind, and the last two keys fail for an
    // upper-case id and an empty one.
    const Preferences preferences = read({ { "tab:osu", std::int32_t { 3 } }, { "tab:djmax", std::int32_t { 9 } },
        { "tab:a", std::int32_t { 10 } }, { "tab:b", std::int32_t { -1 } }, { "tab:c", std::string("1") },
        { "tab:d", std::int64_t { 1 } }, { "tab:OSU", std::int32_t { 1 } }, { "tab:", std::int32_t { 1 } } });
    EXPECT_EQ(preferences.roomTabs, (core::OrderedMap<std::string, std::int32_t> { { "osu", 3 }, { "djmax", 9 } }));
}

TEST(PreferenceReaderTest, GoalsAreReadThroughTheirRules)
{
    // Only the first entry is kept. The others fail one by one for an id of 0, a key mode of 7, a
    // goal of 10001 and an id with a leading zero, and none of them spoils the good one.
    const Preferences preferences = read({ { "powerGoals",
        std::string(
            R"({"djmax:123:4":9500.5,"djmax:0:4":1,"djmax:123:7":1,"djmax:123:5":10001,"djmax:0123:4":1})") } });
    EXPECT_EQ(preferences.powerGoals.size(), 1U);
    // The lookup by 123 and 4 finds the entry stored as "djmax:123:4". 9500.5 is exact in binary,
    // so plain equality is enough.
    EXPECT_EQ(preferences.powerGoal(123, 4), 9500.5);
    EXPECT_EQ(preferences.powerGoal(123, 5), std::nullopt);
    // Numbers that no stored key can have give nullopt, just like a goal that was never set.
    EXPECT_EQ(preferences.powerGoal(-1, 99), std::nullopt);
}

} // namespace
} // namespace djmax
