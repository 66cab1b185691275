/*
 * Checks what news items say about a season: the first flag of SeasonSignals reports that it has
 * begun, the second that its announced end has passed. item() and signalsOf() build a news array
 * and read it for season 12 with the clock fixed at kSignalsNow. Doubtful evidence leaves both
 * flags false, while malformed items throw.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamSeasonSignals.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/text/IsoInstant.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// 1 October 2025, 12:00 in Seoul.
const std::int64_t kSignalsNow = core::text::parseIsoInstant("2025-10-01T12:00:00+09:00")->epochMillis();
const std::int64_t kSignalsNowSeconds = kSignalsNow / 1000;

// Inserts title and contents without escaping, so neither may contain a quote or a backslash meant
// literally. The date is in seconds, and without one the member is left out.
std::string item(const std::string& title, std::optional<std::int64_t> date, const std::string& contents = "")
{
    std::string text = "{\"title\":\"" + title + "\",\"contents\":\"" + contents + "\"";
    if (date) {
        text += ",\"date\":" + std::to_string(*date);
    }
    return text + "}";
}

SeasonSignals signalsOf(const std::vector<std::string>& items, std::int32_t season = 12)
{
    std::string array = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        array += (i == 0 ? "" : ",") + items[i];
    }
    return seasonSignals(json(array + "]"), season, kSignalsNow);
}

const std::string kEndSentence = "Season 12 of DJMAX RESPECT V will conclude on September 24th, 2025 at 23:59 (KST)";

TEST(SteamSeasonSignalsTest, TellsBegunAndEndedSeasonsApart)
{
    struct Case {
        const char* why;
        std::vector<std::string> items;
        SeasonSignals signals;
    };
    const std::int64_t past = kSignalsNowSeconds - 86'400;
    // An update of season 12 sets the first flag unless a later season's update has already taken
    // effect. The date in the title decides that: 25.09.25 is past and clears the flag, 2025.12.01
    // is ahead and does not. An impossible date works against the flag both ways, clearing it on a
    // later season's update and failing to set it on the season's own. Items dated even one second
    // ahead are ignored. An undated item may show a beginning but not an end.
    const std::vector<Case> cases {
        { "nothing", {}, { false, false } },
        { "an update of the season", { item("Clear Pass Season 12 Update (2025.06.26)", past) }, { true, false } },
        { "a later season's update",
            { item("Clear Pass Season 12 Update (2025.06.26)", past), item("clear pass s13 update 25.09.25", past) },
            { false, false } },
        { "a later update dated ahead",
            { item("Clear Pass Season 12 Update (2025.06.26)", past), item("Clear Pass S13 Update 2025.12.01", past) },
            { true, false } },
        { "a later update with an impossible date",
            { item("Clear Pass Season 12 Update (2025.06.26)", past), item("Clear Pass S13 Update 2025.13.01", past) },
            { false, false } },
        { "the season's update with an impossible date", { item("Clear Pass S12 Update 2025.13.01", past) },
            { false, false } },
        { "end inside a word", { item("Clear Pass S 12 Weekend Event", past) }, { false, false } },
        { "ended in the text", { item("Clear Pass S12 Update 2025.06.26", past, "<b>The season has ENDED</b>") },
            { false, false } },
        { "an item from the future", { item("Clear Pass Season 12 Update (2025.06.26)", kSignalsNowSeconds + 1) },
            { false, false } },
        { "an undated item", { item("Clear Pass Season 12 Update (2025.06.26)", std::nullopt) }, { true, false } },
        { "the end announced and passed", { item("Notice", past, "[b]" + kEndSentence + "[/b]") }, { false, true } },
        { "a short month name",
            { item("Notice", past, "Season 12 of DJMAX RESPECT V will conclude on Sep 24th, 2025 at 23:59 (KST)") },
            { false, false } },
        { "the end announced for another season",
            { item(
                "Notice", past, "Season 11 of DJMAX RESPECT V will conclude on September 24th, 2025 at 23:59 (KST)") },
            { false, false } },
        { "an undated end announcement", { item("Notice", std::nullopt, kEndSentence) }, { false, false } },
        { "an end still ahead",
            { item("Notice", past, "Season 12 of DJMAX RESPECT V will conclude on October 1st, 2025 at 12:01 (KST)") },
            { false, false } },
        { "an end reached to the minute",
            { item("Notice", past, "Season 12 of DJMAX RESPECT V will conclude on October 1, 2025, at 12:00 (KST)") },
            { false, true } },
        { "the 31st of September is its 30th",
            { item(
                "Notice", past, "Season 12 of DJMAX RESPECT V will conclude on September 31st, 2025 at 23:59 (KST)") },
            { false, true } },
    };
    // The end counts from its exact minute in Seoul time: with the clock at 12:00, an end at 12:00
    // has passed and one at 12:01 has not. September 31st is taken as the 30th, which is past;
    // rolling over to October 1st at 23:59 would still lie ahead.
    for (const Case& c : cases) {
        EXPECT_EQ(signalsOf(c.items), c.signals) << c.why;
    }
}

TEST(SteamSeasonSignalsTest, MalformedItemsFailTheRefresh)
{
    EXPECT_THROW((void)signalsOf({ "[]" }), core::json::JsonError);
    EXPECT_THROW((void)signalsOf({ R"({"title":["x"]})" }), core::json::JsonError);
    EXPECT_THROW((void)signalsOf({ R"({"title":"t","date":{}})" }), core::json::JsonError);
    // The season number is too large for a 32-bit integer, and this surfaces as a number error
    // instead of the item being skipped.
    EXPECT_THROW((void)signalsOf({ item("Clear Pass S99999999999 Update", 1) }), core::NumberFormatError);
    // A fractional date is tolerated, unlike an object in its place.
    EXPECT_EQ(
        signalsOf({ R"({"title":"Clear Pass S12 Update 2025.06.26","date":1.5})" }), (SeasonSignals { true, false }));
}

} // namespace
} // namespace djmax::test
