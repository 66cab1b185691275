#include "osu/data/PickedBeatmaps.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/MemoryByteSource.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/ZipBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace osu {
namespace {

using testing_support::maniaChart;
using testing_support::osuChart;
using testing_support::ZipBuildEntry;
using testing_support::ZipBuilder;

core::Bytes bytesOf(const std::string& text)
{
    return core::Bytes(text.begin(), text.end());
}

/// A chart padded with a comment line to exactly `size` bytes.
std::string chartOfSize(std::size_t size)
{
    std::string text = osuChart(maniaChart(4));
    text += "\n//";
    text.resize(size, 'x');
    return text;
}

// Built by appending: GCC 12 warns falsely of the same concatenation written with +.
std::string numbered(const char* prefix, int number, const char* suffix = "")
{
    std::string name(prefix);
    name += std::to_string(number);
    name += suffix;
    return name;
}

struct Outcome {
    std::vector<std::string> names;
    std::optional<std::string> failure;
};

Outcome read(const core::Bytes& bytes, const std::string& name, std::int64_t textCap = kMaxArchiveTextBytes)
{
    const MemoryByteSource source(bytes);
    Outcome outcome;
    try {
        for (const BeatmapFile& file : readPickedBeatmaps(source, name, textCap)) {
            outcome.names.push_back(file.name);
        }
    } catch (const BeatmapException& failure) {
        outcome.failure = failure.message();
    }
    return outcome;
}

TEST(PickedBeatmaps, TellsTheFileByItsContentAndKeepsItsCaps)
{
    const std::string chart = osuChart(maniaChart(4, "Easy"));
    const core::Bytes archive = ZipBuilder().add("set/Easy.osu", bytesOf(chart)).build();
    const std::string over = chartOfSize(16'777'217);

    struct Case {
        const char* what;
        core::Bytes bytes;
        std::string name;
        std::size_t files;
        std::optional<std::string> failure;
    };
    const std::vector<Case> cases {
        { "a zip named .osu is an archive", archive, "picked.osu", 1, std::nullopt },
        { "a zip named .zip is an archive", archive, "set.zip", 1, std::nullopt },
        { "a text named .osz is no archive", bytesOf(chart), "set.OSZ", 0, "不是有效的 .osz 文件" },
        { "an empty file", {}, "empty", 0, "不是有效的 .osu / .osz 文件" },
        { "an empty file named .osz", {}, "empty.osz", 0, "不是有效的 .osz 文件" },
        { "a text that is no beatmap", bytesOf("hello"), "notes.txt", 0, "不是有效的 .osu / .osz 文件" },
        { "exactly 16 MiB is read", bytesOf(chartOfSize(16'777'216)), "big.osu", 1, std::nullopt },
        { "one byte more is too large", bytesOf(over), "big.osu", 0, "谱面文件过大" },
        { "a zip signature without a directory", bytesOf("PK\x03\x04 broken"), "x.osu", 0, "不是有效的 .osz 文件" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = read(c.bytes, c.name);
        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_EQ(outcome.names.size(), c.files);
    }
}

TEST(PickedBeatmaps, TakesTheFirst200ReadableDifficultiesInDirectoryOrder)
{
    ZipBuilder zip;
    for (int i = 0; i < 250; ++i) {
        zip.add(numbered("d", i, ".osu"), bytesOf(osuChart(maniaChart(4, numbered("V", i), 8))));
    }
    const Outcome outcome = read(zip.build(), "set.osz");
    ASSERT_EQ(outcome.names.size(), 200U);
    EXPECT_EQ(outcome.names.front(), "Scorvane - Generated Chart [4K V0]");
    EXPECT_EQ(outcome.names.back(), "Scorvane - Generated Chart [4K V199]");
}

TEST(PickedBeatmaps, SkipsEntriesItCannotTakeWithoutEndingTheImport)
{
    const core::Bytes chart = bytesOf(osuChart(maniaChart(7, "Kept")));
    ZipBuilder zip;
    zip.add(ZipBuildEntry { .name = "locked.osu", .data = chart, .flags = 1 });
    zip.add(ZipBuildEntry { .name = "bzip.osu", .data = chart, .deflate = false, .declaredMethod = 12 });
    zip.add(ZipBuildEntry { .name = "huge.osu", .data = chart, .declaredSize = 16'777'217 });
    zip.add(ZipBuildEntry { .name = "broken.osu", .data = chart, .badLocalSignature = true });
    zip.add("cover.jpg", chart);
    zip.add("notes.osu", bytesOf("no beatmap here"));
    testing_support::ChartPlan untitled = maniaChart(4, "Blank");
    untitled.title.assign(1, ' ');
    untitled.titleUnicode.clear();
    zip.add("deep/folder/UPPER.OSU", bytesOf(osuChart(untitled)));
    zip.add("kept.osu", chart, false);
    const Outcome outcome = read(zip.build(), "set.osz");
    EXPECT_EQ(outcome.failure, std::nullopt);
    EXPECT_EQ(outcome.names, (std::vector<std::string> { "UPPER.OSU", "Scorvane - Generated Chart [7K Kept]" }));
}

TEST(PickedBeatmaps, AnArchiveOfOnlyEncryptedDifficultiesGivesNone)
{
    const core::Bytes chart = bytesOf(osuChart(maniaChart(4)));
    ZipBuilder zip;
    zip.add(ZipBuildEntry { .name = "a.osu", .data = chart, .flags = 1 });
    zip.add(ZipBuildEntry { .name = "b.osu", .data = chart, .flags = 1 });
    const Outcome outcome = read(zip.build(), "set.osz");
    EXPECT_EQ(outcome.failure, std::nullopt);
    EXPECT_TRUE(outcome.names.empty());
}

TEST(PickedBeatmaps, CapsTheDecodedTextsOfOneArchiveTogether)
{
    const std::string chart = osuChart(maniaChart(4));
    ZipBuilder zip;
    for (int i = 0; i < 3; ++i) {
        zip.add(numbered("d", i, ".osu"), bytesOf(chart));
    }
    const core::Bytes archive = zip.build();
    const auto size = static_cast<std::int64_t>(chart.size());
    EXPECT_EQ(read(archive, "set.osz", 3 * size).names.size(), 3U);
    EXPECT_EQ(read(archive, "set.osz", 3 * size - 1).failure, "谱面文件过大");
    // The cap the app keeps.
    EXPECT_EQ(kMaxArchiveTextBytes, 256 * 1024 * 1024);
}

} // namespace
} // namespace osu
