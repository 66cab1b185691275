/*
 * Checks how beatmap files are named, how ruleset numbers become names, and how the mania
 * difficulties are picked out and sorted. The inputs are headers filled in by hand, so no beatmap
 * text is parsed here.
 */
#include "osu/data/BeatmapFile.h"
#include "fixtures/osu/OsuPrinting.h"

#include <gtest/gtest.h>

namespace osu {
namespace {

// The text is a fixed filler; the tests tell files apart by `name`, while mode, keys and version
// steer the selection and order.
BeatmapFile file(std::int32_t mode, std::int32_t keys, std::string version, std::string name)
{
    BeatmapHeader header;
    header.mode = mode;
    header.keys = keys;
    header.version = std::move(version);
    return BeatmapFile { std::move(name), "text", header };
}

TEST(BeatmapFileTest, NamesADifficulty)
{
    BeatmapHeader header;
    header.artist = "Artist";
    header.title = "Title";
    header.version = "Hard";
    EXPECT_EQ(beatmapFileName(header, "fallback.osu"), "Artist - Title [Hard]");
    // A blank title alone is enough to fall back to the file's own name, even with artist and
    // version set.
    header.title = " \t";
    EXPECT_EQ(beatmapFileName(header, "fallback.osu"), "fallback.osu");
    BeatmapHeader bare;
    bare.title = "T";
    // Missing artist and version do not cause a fallback; they leave their places in the pattern
    // empty.
    EXPECT_EQ(beatmapFileName(bare, "x"), " - T []");
}

TEST(BeatmapFileTest, NamesEachRuleset)
{
    // Only 0 to 3 have names; numbers on either side of that range share one text for unknown
    // modes.
    const std::vector<std::pair<std::int32_t, std::string_view>> names { { 0, "osu!" }, { 1, "osu!taiko" },
        { 2, "osu!catch" }, { 3, "osu!mania" }, { 4, "未知模式" }, { -1, "未知模式" }, { 7, "未知模式" } };
    for (const auto& [mode, name] : names) {
        EXPECT_EQ(modeName(mode), name) << mode;
    }
}

TEST(BeatmapFileTest, KeepsManiaDifficultiesByKeysThenVersion)
{
    // "b" and "f" drop out because their modes are 0 and 1. The 4-key files "c" and "e" come
    // before the 7-key ones, where "Alpha" (d) sorts ahead of "beta" (a).
    const std::vector<BeatmapFile> mania = maniaOnly({ file(3, 7, "beta", "a"), file(0, 4, "std", "b"),
        file(3, 4, "Zeta", "c"), file(3, 7, "Alpha", "d"), file(3, 4, "zeta", "e"), file(1, 4, "taiko", "f") });
    std::vector<std::string> names;
    for (const BeatmapFile& kept : mania) {
        names.push_back(kept.name);
    }
    // "Zeta" and "zeta" lower-case alike and keep their order.
    EXPECT_EQ(names, (std::vector<std::string> { "c", "e", "d", "a" }));
}

} // namespace
} // namespace osu
