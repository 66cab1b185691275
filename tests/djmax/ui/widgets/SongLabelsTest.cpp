/*
 * Checks the functions that turn a song and the resource data into a title, a jacket address, a
 * placeholder and a floor note. Supplements and jacket entries are keyed by the song's number as
 * decimal text, and a usable entry wins over what the song itself provides. Where nothing can be
 * shown the result is nullopt, except for the placeholder, which is then a dash.
 */
#include "djmax/ui/widgets/SongLabels.h"
#include "djmax/data/ResourceData.h"
#include "djmax/domain/Song.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

Song song(std::int32_t id, std::string name)
{
    Song made;
    made.title = id;
    made.name = std::move(name);
    return made;
}

// The data holds a single supplement under `id`, which need not be the number of the song under
// test. Names passed as nullopt stay unset, and an unset catalogName ties the supplement to no
// particular song name.
ResourceData withSupplement(std::int32_t id, std::optional<std::string> korean, std::optional<std::string> english,
    std::optional<std::string> catalogName)
{
    Supplement supplement;
    supplement.koreanName = std::move(korean);
    supplement.englishName = std::move(english);
    supplement.catalogName = std::move(catalogName);
    ResourceData data;
    data.supplements.insertOrAssign(std::to_string(id), supplement);
    return data;
}

TEST(SongTitle, PicksTheChosenLanguagesName)
{
    const Song airwave = song(42, "Airwave");
    const ResourceData data = withSupplement(42, "에어웨이브", "Air Wave", std::nullopt);
    EXPECT_EQ(songTitle(&airwave, data, "en"), "Air Wave");
    EXPECT_EQ(songTitle(&airwave, data, "ko"), "에어웨이브");
    // Only exactly "en" picks English.
    EXPECT_EQ(songTitle(&airwave, data, "EN"), "에어웨이브");
    EXPECT_EQ(songTitle(&airwave, data, "ja"), "에어웨이브");
}

TEST(SongTitle, FallsBackToTheCatalogName)
{
    const Song airwave = song(42, "Airwave");
    struct Case {
        ResourceData data;
        const char* language;
    };
    // In order: no supplements at all, a supplement for song 7, a blank English name, an empty
    // one, and a missing Korean name, for which the English one does not step in. In each case the
    // song's own name must come back.
    const Case cases[] = {
        { ResourceData {}, "en" },
        { withSupplement(7, "다른", "Other", std::nullopt), "en" },
        { withSupplement(42, "에어", "   ", std::nullopt), "en" },
        { withSupplement(42, "에어", "", std::nullopt), "en" },
        { withSupplement(42, std::nullopt, "Air", std::nullopt), "ko" },
        // Made for a song of another name, even one differing only in case.
        { withSupplement(42, "에어", "Air", std::string("airwave")), "en" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(songTitle(&airwave, c.data, c.language), "Airwave");
    }
    // The catalog name matches exactly here, so the supplement applies. Its name is not blank and
    // is returned with its spaces, untrimmed.
    EXPECT_EQ(songTitle(&airwave, withSupplement(42, "에어", " Air ", std::string("Airwave")), "en"), " Air ");
    // A null song is allowed and gives no title.
    EXPECT_EQ(songTitle(nullptr, ResourceData {}, "ko"), std::nullopt);
}

TEST(JacketAddress, PrefersTheResourcesOwnAddress)
{
    const Song airwave = song(42, "Airwave");
    ResourceData data;
    // The base may end in a slash or not; either way one slash comes before the path.
    EXPECT_EQ(
        jacketAddress(airwave, data, "https://archive.example/"), "https://archive.example/s3/images/jackets/42.jpg");
    EXPECT_EQ(
        jacketAddress(airwave, data, "https://archive.example"), "https://archive.example/s3/images/jackets/42.jpg");
    // Without a base no address can be built, so there is none.
    EXPECT_EQ(jacketAddress(airwave, data, ""), std::nullopt);

    // An entry under the song's number replaces the built address and is returned unchanged.
    data.jackets.insertOrAssign("42", "https://cdn.example/a.png");
    EXPECT_EQ(jacketAddress(airwave, data, "https://archive.example/"), "https://cdn.example/a.png");
}

// The limit is two UTF-16 units. In the mixed string "a" is one unit and the next character takes
// two, so a cut after two units would halve it; the result is "a" alone.
TEST(JacketPlaceholder, ShowsTheFirstTwoCharacters)
{
    EXPECT_EQ(jacketPlaceholder(std::string("Airwave")), "Ai");
    EXPECT_EQ(jacketPlaceholder(std::string("星")), "星");
    // Bytes do not count: each of these syllables takes three in UTF-8, and two whole ones are
    // kept.
    EXPECT_EQ(jacketPlaceholder(std::string("에어웨이브")), "에어");
    // A pair of surrogates is one character's worth of units and is never split.
    EXPECT_EQ(jacketPlaceholder(std::string("a\xF0\x9F\x8E\xB5z")), "a");
    EXPECT_EQ(jacketPlaceholder(std::nullopt), "—");
}

TEST(FloorNote, WrapsTheFloorLabelInBrackets)
{
    // The F follows the number 12.5 but not the word label, which is only bracketed. A blank or
    // missing label gives no note.
    EXPECT_EQ(floorNote(std::string("12.5")), "(12.5F)");
    EXPECT_EQ(floorNote(std::string("上")), "(上)");
    EXPECT_EQ(floorNote(std::string("  ")), std::nullopt);
    EXPECT_EQ(floorNote(std::nullopt), std::nullopt);
}

} // namespace
} // namespace djmax::ui
