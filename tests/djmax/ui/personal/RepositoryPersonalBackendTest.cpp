/*
 * Checks personalStateOf, which turns the app's whole data into the state the personal pages read:
 * the preferences, the refresh flags and the facts for the about page. Each test fills an AppData
 * by hand, converts it and compares the result, so no backend or event loop is needed.
 */
#include "djmax/ui/personal/RepositoryPersonalBackend.h"

#include "djmax/data/AppData.h"
#include "djmax/domain/Supplement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace djmax::ui {
namespace {

using account::ui::personal::PersonalState;

TEST(PersonalStateOf, CarriesEveryPreferenceThePagesRead)
{
    AppData data;
    Preferences& stored = data.preferences;
    stored.nickname = "Player";
    stored.method = "token";
    stored.appearance = "dark";
    stored.accent = "custom";
    stored.customAccent = "#12AB34";
    stored.profileName = "小明";
    stored.qq = "123456";
    stored.titleLanguage = "en";
    stored.lastGame = "osu";
    stored.demoMode = true;
    // The two glass flags are stored as false because they default to true; a conversion that
    // forgot them would otherwise still pass.
    stored.statusBlur = false;
    stored.glassFrost = false;
    stored.onboardingComplete = true;
    stored.onboardingStep = 2;
    // The mode and the region are stored too, but the expected preferences below set no field for
    // either.
    stored.mode = 6;
    stored.steamRegion = "us";

    account::ui::personal::PersonalPreferences expected;
    expected.nickname = "Player";
    expected.method = "token";
    expected.appearance = "dark";
    expected.accent = "custom";
    expected.customAccent = "#12AB34";
    expected.profileName = "小明";
    expected.qq = "123456";
    expected.titleLanguage = "en";
    expected.lastGame = "osu";
    expected.demoMode = true;
    expected.statusBlur = false;
    expected.glassFrost = false;
    expected.onboardingComplete = true;
    expected.onboardingStep = 2;
    // Compares the whole struct, so one wrong or dropped field fails the test; a new preference
    // has to be set on both sides above to be covered.
    EXPECT_EQ(personalStateOf(data).preferences, expected);

    // An empty file's preferences read as the pages' defaults.
    const PersonalState fresh = personalStateOf(AppData {});
    EXPECT_EQ(fresh.preferences.method, "nickname");
    EXPECT_EQ(fresh.preferences.profileName, "DJMAX 玩家");
    EXPECT_EQ(fresh.preferences.customAccent, "#D8DFEC");
    EXPECT_TRUE(fresh.preferences.statusBlur);
    EXPECT_TRUE(fresh.preferences.glassFrost);
}

TEST(PersonalStateOf, ReadsTheRefreshAndTheLoadedData)
{
    struct Case {
        const char* name;
        bool initialized;
        bool busy;
        // Optional, because no error and an error with empty text are different states: the last
        // case has "" and must still read as failed.
        std::optional<std::string> error;
        bool snapshot;
    };
    const Case cases[] = {
        { "nothing loaded", false, false, std::nullopt, false },
        { "a refresh running", true, true, std::nullopt, true },
        { "the latest refresh failed", true, false, "暂时无法连接", false },
        { "an empty error is still a failure", true, false, "", true },
    };
    for (const Case& c : cases) {
        AppData data;
        data.initialized = c.initialized;
        data.busy = c.busy;
        data.error = c.error;
        if (c.snapshot) {
            // The snapshot is empty on purpose: having an entry is what counts, not what it
            // contains.
            data.snapshots.emplace(4, Shared<Snapshot>(Snapshot {}));
        }
        const PersonalState state = personalStateOf(data);
        EXPECT_EQ(state.initialized, c.initialized) << c.name;
        EXPECT_EQ(state.busy, c.busy) << c.name;
        EXPECT_EQ(state.failed, c.error.has_value()) << c.name;
        EXPECT_EQ(state.hasSnapshots, c.snapshot) << c.name;
    }

    AppData data;
    ResourceData resources;
    // The keys must differ, as assigning to the same key twice would leave one entry and the count
    // below would be 1. The supplements themselves may be empty, since only the entries are
    // counted.
    resources.supplements.insertOrAssign("1", Supplement {});
    resources.supplements.insertOrAssign("2", Supplement {});
    data.resources = Shared<ResourceData>(resources);
    RadarData radar;
    radar.fetchedAt = "2027-01-02";
    radar.charts.insertOrAssign("0:4:NM", RadarChart {});
    data.radar = Shared<RadarData>(radar);
    const account::ui::personal::AboutFacts facts = personalStateOf(data).facts;
    EXPECT_EQ(facts.supplementSongs, 2U);
    EXPECT_EQ(facts.radarCharts, 1U);
    EXPECT_EQ(facts.radarFetchedAt, "2027-01-02");
}

} // namespace
} // namespace djmax::ui
