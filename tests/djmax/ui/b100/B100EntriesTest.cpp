/*
 * Checks how records become board entries with a display name, pack and jacket address, how the
 * entry line is found, and how an entry survives JSON. Names come from the catalog unless a
 * matching supplement offers one for the chosen language; packs and jackets have their own
 * fallbacks. The entries built here are plain values, so the later tests fill them by hand.
 */
#include "djmax/ui/b100/B100Entries.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "djmax/data/AppData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace djmax::ui {
namespace {

Record recordOf(std::int32_t title)
{
    Record r;
    r.title = title;
    r.pattern = "HD";
    r.djpower = 100;
    r.newTab = false;
    return r;
}

TEST(B100Entries, NamesPacksAndJacketsFollowTheCatalogAndResources)
{
    const Song plain { 1, "Plain", "", "R", false, {} };
    const Song supplemented { 2, "카탈로그", "", "", false, {} };
    const Song renamed { 3, "New Name", "", "GONE", false, {} };
    const Song blankEnglish { 4, "Blank", "", "R", false, {} };
    const Pack respect { "R", "RESPECT", std::nullopt };
    // The indexes hold pointers to the songs and the pack above, which therefore have to outlive
    // each use of them.
    const B100SongIndex songs { { 1, &plain }, { 2, &supplemented }, { 3, &renamed }, { 4, &blankEnglish } };
    const B100PackIndex packs { { "R", &respect } };

    ResourceData resources;
    Supplement korean;
    korean.koreanName = "한국어";
    korean.englishName = "English";
    korean.catalogName = "카탈로그";
    // Supplements and jackets are keyed by the title number written as text. This one names the
    // same catalog title as song 2, so it applies.
    resources.supplements.insertOrAssign("2", korean);
    Supplement other;
    other.koreanName = "다른";
    other.englishName = "Other";
    // Song 3 is now called New Name, so this supplement no longer matches it.
    other.catalogName = "Old Name";
    resources.supplements.insertOrAssign("3", other);
    Supplement blank;
    // Only a space and a no-break space: that must not be shown as a name, so title 4 stays Blank
    // in both languages.
    blank.englishName = " \u00A0";
    resources.supplements.insertOrAssign("4", blank);
    resources.jackets.insertOrAssign("1", "https://cdn.example/one.png");

    // A language other than en falls back to the Korean name, as fr does for title 2. A pack id
    // missing from the index, like GONE, is shown as it is, and an empty id gets the placeholder.
    // Title 99 is not in the catalog at all and is named by its number.
    const struct {
        std::string language;
        std::int32_t title;
        std::string name;
        std::string pack;
        std::string packName;
        std::string jacket;
    } cases[] = {
        { "ko", 1, "Plain", "R", "RESPECT", "https://cdn.example/one.png" },
        { "ko", 2, "한국어", "", "未知曲包", "https://archive.example/s3/images/jackets/2.jpg" },
        { "en", 2, "English", "", "未知曲包", "https://archive.example/s3/images/jackets/2.jpg" },
        { "fr", 2, "한국어", "", "未知曲包", "https://archive.example/s3/images/jackets/2.jpg" },
        // A supplement made for another catalog name is ignored, whatever the language.
        { "en", 3, "New Name", "GONE", "GONE", "https://archive.example/s3/images/jackets/3.jpg" },
        { "en", 4, "Blank", "R", "RESPECT", "https://archive.example/s3/images/jackets/4.jpg" },
        { "ko", 4, "Blank", "R", "RESPECT", "https://archive.example/s3/images/jackets/4.jpg" },
        { "ko", 99, "曲目 99", "", "未知曲包", "https://archive.example/s3/images/jackets/99.jpg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.language << " " << c.title);
        AppData data;
        data.resources = resources;
        data.preferences.titleLanguage = c.language;
        const Record record = recordOf(c.title);
        // The base address ends in a slash here, yet the expected jackets have a single slash
        // before their path.
        const std::vector<B100Entry> entries
            = b100Entries(songs, data, packs, std::span(&record, 1), "https://archive.example/");
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].record, record);
        EXPECT_EQ(entries[0].name, c.name);
        EXPECT_EQ(entries[0].pack, c.pack);
        EXPECT_EQ(entries[0].packName, c.packName);
        EXPECT_EQ(entries[0].jacket, c.jacket);
    }
    EXPECT_TRUE(b100Entries(songs, AppData {}, packs, {}, "https://archive.example").empty());
}

TEST(B100Entries, EntryLineIsTheLowestPowerAndNaNWins)
{
    // Builds entries that differ only in power, where nullopt means a record without one.
    const auto entries = [](std::initializer_list<std::optional<double>> powers) {
        std::vector<B100Entry> list;
        for (const auto& power : powers) {
            B100Entry entry;
            entry.record.djpower = power;
            list.push_back(entry);
        }
        return list;
    };
    EXPECT_EQ(b100EntryLine(entries({})), std::nullopt);
    EXPECT_EQ(b100EntryLine(entries({ std::nullopt, std::nullopt })), std::nullopt);
    EXPECT_EQ(b100EntryLine(entries({ 30.5, std::nullopt, 12.25, 40 })), 12.25);
    // The NaN sits between two numbers, the later one the smallest, so a plain minimum that lets
    // go of NaN on the next comparison would return 12.25.
    const std::optional<double> nan = b100EntryLine(entries({ 30.5, std::nan(""), 12.25 }));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(B100Entries, EntriesReadOnlyWithAllFiveKeys)
{
    B100Entry entry;
    entry.record = recordOf(5);
    entry.name = "Name";
    entry.pack = "R";
    entry.packName = "RESPECT";
    entry.jacket = "https://a/5.jpg";
    const std::string json = core::json::encode(entry, encodeB100Entry);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix:
    // record is the first key.
    EXPECT_EQ(json.rfind("{\"record\":{", 0), 0U);
    EXPECT_NE(json.find("\"name\":\"Name\",\"pack\":\"R\",\"packName\":\"RESPECT\",\"jacket\":\"https://a/5.jpg\"}"),
        std::string::npos);
    EXPECT_EQ(core::json::decode(json, decodeB100Entry), entry);
    // Each round rebuilds the object without one key and keeps the others as they were, so a
    // failure to decode can be blamed on that key alone.
    for (const char* key : { "record", "name", "pack", "packName", "jacket" }) {
        const core::json::Value tree = core::json::parse(json);
        std::string without = "{";
        bool first = true;
        for (const core::json::Member& member : tree.members()) {
            if (member.key == key) {
                continue;
            }
            // The comma goes in front of every kept member but the first, so leaving out record,
            // the first key, still gives valid JSON.
            without += first ? "" : ",";
            first = false;
            core::json::appendQuoted(without, member.key);
            without += ':';
            core::json::appendValue(without, member.value);
        }
        without += '}';
        EXPECT_THROW((void)core::json::decode(without, decodeB100Entry), core::json::JsonError) << key;
    }
    // Only the start of the text is pinned; the record prints itself inside it.
    EXPECT_EQ(entry.toString().rfind("B100Entry(record=" + entry.record.toString() + ", name=Name, pack=R", 0), 0U);
}

} // namespace
} // namespace djmax::ui
