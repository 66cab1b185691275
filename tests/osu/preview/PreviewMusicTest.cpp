#include "osu/preview/PreviewMusic.h"
#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewSetCheck.h"

#include "fixtures/osu/PreviewSets.h"
#include "fixtures/osu/ZipBuilder.h"

#include "support/TempDir.h"

#include "core/Digest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace osu::preview {
namespace {

using testing_support::PreviewSetPlan;
using testing_support::ZipBuilder;

std::string write(const std::filesystem::path& path, core::ByteView bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

core::Bytes readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return core::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string chartNaming(std::string_view line)
{
    return "osu file format v14\r\n\r\n[General]\r\n" + std::string(line)
        + "\r\nMode: "
          "3\r\n\r\n[Metadata]\r\nTitle:t\r\nVersion:v\r\n\r\n[Difficulty]\r\nCircleSize:4\r\n\r\n[HitObjects]\r\n64,"
          "192,0,1,0,0:0:0:0:\r\n";
}

std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PreviewFailure& failure) {
        return failure.message();
    }
    return "(none)";
}

TEST(PreviewMusic, EntryPathsAreMadePlain)
{
    const struct {
        std::string path;
        std::optional<std::string> plain;
    } cases[] = {
        { "Songs\\a\\audio.mp3", "Songs/a/audio.mp3" },
        { "a//./b/../c.ogg", "a/c.ogg" },
        { "./audio.mp3", "audio.mp3" },
        { "../audio.mp3", std::nullopt },
        { "a/../../audio.mp3", std::nullopt },
        { "/etc/passwd", std::nullopt },
        { "C:audio.mp3", std::nullopt },
        { "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeEntryPath(c.path), c.plain) << c.path;
    }
}

TEST(PreviewMusic, TheAudioLineIsFoundInAnyCaseAndQuoting)
{
    const struct {
        std::string text;
        std::optional<std::string> name;
    } cases[] = {
        { "[General]\r\nAudioFilename: audio.mp3\r\n", "audio.mp3" },
        { "[General]\n  audiofilename:\"Music\\Track 1.ogg\"  \n", "Music/Track 1.ogg" },
        { "[General]\rAUDIOFILENAME : x.wav\rAudioLeadIn: 0", "x.wav" },
        { "AudioFilename without colon\nAudioFilename: second.mp3", "second.mp3" },
        { "[General]\nAudioLeadIn: 0\n", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(audioFileName(c.text), c.name) << c.text;
    }
}

TEST(PreviewMusic, ExtensionsAreLettersAndDigitsOnly)
{
    const struct {
        std::string name;
        std::string extension;
    } cases[] = {
        { "audio.mp3", "mp3" },
        { "a.b.OGG", "OGG" },
        { "music", "media" },
        { "long.abcdefghijk", "abcdefgh" },
        { "dir.v2/audio", "media" },
        { "trick.m p3", "media" },
        { "dots.", "media" },
        { "x.\xE4\xB8\xAD", "media" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(musicExtension(c.name), c.extension) << c.name;
    }
}

class MusicExtraction : public ::testing::Test {
protected:
    std::string folder() const { return (dir_ / "audio").string(); }

    testing_support::TempDir dir_;
};

TEST_F(MusicExtraction, StreamsTheChartsMusicIntoAPrivateFile)
{
    for (const bool stored : { false, true }) {
        PreviewSetPlan plan;
        plan.folder = "Preview Tone";
        plan.storeMusic = stored;
        const testing_support::PreviewSet set = testing_support::previewSet(plan);
        const std::string path = write(dir_ / "set.osz", set.archive);
        const std::optional<std::string> music = extractMusic(path, set.charts[2].md5, folder());
        ASSERT_TRUE(music);
        EXPECT_EQ(readAll(*music), testing_support::toneWav(plan.seconds, plan.sampleRate));
        EXPECT_TRUE(std::string_view(*music).ends_with(".wav"));
        struct stat info { };
        ASSERT_EQ(::stat(music->c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(folder().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST_F(MusicExtraction, FindsTheChartByItsHashInEitherCase)
{
    const testing_support::PreviewSet set = testing_support::previewSet();
    const std::string path = write(dir_ / "set.osz", set.archive);
    std::string upper = set.charts[0].md5;
    std::transform(
        upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_TRUE(extractMusic(path, upper, folder()));
    EXPECT_EQ(
        failureOf([&] { static_cast<void>(extractMusic(path, std::string(32, '0'), folder())); }), "谱面不在当前谱包");
}

TEST_F(MusicExtraction, QuotedBackslashNamesFindTheStoredEntry)
{
    const std::string chart = chartNaming("AudioFilename: \"Sub\\Track.wav\"");
    ZipBuilder zip;
    zip.add("Set/chart.osu", core::bytesOf(chart));
    zip.add("Set/Sub/Track.wav", testing_support::toneWav(0.5));
    const std::string path = write(dir_ / "set.osz", zip.build());
    EXPECT_TRUE(extractMusic(path, core::md5Hex(core::bytesOf(chart)), folder()));
}

TEST_F(MusicExtraction, MusicAtTheRootIsFoundFromAChartInAFolder)
{
    const std::string chart = chartNaming("AudioFilename: song.wav");
    ZipBuilder zip;
    zip.add("Set/chart.osu", core::bytesOf(chart));
    zip.add("song.wav", testing_support::toneWav(0.5));
    const std::string path = write(dir_ / "set.osz", zip.build());
    EXPECT_TRUE(extractMusic(path, core::md5Hex(core::bytesOf(chart)), folder()));
}

TEST_F(MusicExtraction, ClimbingAboveTheRootIsRefusedButTheFileNameMayStillMatch)
{
    const std::string chart = chartNaming("AudioFilename: ../../secret/song.wav");
    ZipBuilder lone;
    lone.add("chart.osu", core::bytesOf(chart));
    lone.add("other.wav", testing_support::toneWav(0.5));
    const std::string hash = core::md5Hex(core::bytesOf(chart));
    EXPECT_EQ(extractMusic(write(dir_ / "a.osz", lone.build()), hash, folder()), std::nullopt);

    ZipBuilder named;
    named.add("chart.osu", core::bytesOf(chart));
    named.add("music/SONG.wav", testing_support::toneWav(0.5));
    EXPECT_TRUE(extractMusic(write(dir_ / "b.osz", named.build()), hash, folder()));

    ZipBuilder twice;
    twice.add("chart.osu", core::bytesOf(chart));
    twice.add("one/song.wav", testing_support::toneWav(0.5));
    twice.add("two/song.wav", testing_support::toneWav(0.5));
    EXPECT_EQ(extractMusic(write(dir_ / "c.osz", twice.build()), hash, folder()), std::nullopt);
}

TEST_F(MusicExtraction, ASingleChartHasNoMusic)
{
    EXPECT_EQ(extractMusic((dir_ / "Chart.OSU").string(), std::string(32, 'a'), folder()), std::nullopt);
}

TEST_F(MusicExtraction, FailuresSayWhatWasWrong)
{
    const std::string chart = chartNaming("AudioFilename: a.wav");
    const std::string hash = core::md5Hex(core::bytesOf(chart));
    EXPECT_EQ(failureOf([&] { static_cast<void>(extractMusic((dir_ / "missing.osz").string(), hash, folder())); }),
        "缺少谱包");
    const std::string junk = write(dir_ / "junk.osz", core::bytesOf("not a zip at all, really not"));
    EXPECT_EQ(failureOf([&] { static_cast<void>(extractMusic(junk, hash, folder())); }), "谱包损坏");

    ZipBuilder empty;
    empty.add("chart.osu", core::bytesOf(chart));
    empty.add("a.wav", core::Bytes {}, false);
    EXPECT_NE(failureOf([&] { static_cast<void>(extractMusic(write(dir_ / "e.osz", empty.build()), hash, folder())); }),
        "(none)");

    testing_support::ZipBuildEntry lying;
    lying.name = "a.wav";
    lying.data = testing_support::toneWav(0.5);
    lying.declaredSize = 100;
    ZipBuilder wrong;
    wrong.add("chart.osu", core::bytesOf(chart));
    wrong.add(std::move(lying));
    EXPECT_NE(failureOf([&] { static_cast<void>(extractMusic(write(dir_ / "w.osz", wrong.build()), hash, folder())); }),
        "(none)");
    std::error_code ignored;
    EXPECT_TRUE(std::filesystem::is_empty(folder(), ignored)) << "a partly written file is deleted";
}

TEST_F(MusicExtraction, TheSweepLeavesOnlyHeldFiles)
{
    std::filesystem::create_directories(folder());
    const std::string held = write(std::filesystem::path(folder()) / "held.wav", core::Bytes { 1 });
    write(std::filesystem::path(folder()) / "stale.wav", core::Bytes { 2 });
    std::filesystem::create_directories(std::filesystem::path(folder()) / "sub");
    MusicFiles::hold(held);
    MusicFiles::sweep(folder());
    EXPECT_TRUE(std::filesystem::exists(held));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder()) / "stale.wav"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder()) / "sub"));
    MusicFiles::release(held);
    MusicFiles::sweep(folder());
    EXPECT_FALSE(std::filesystem::exists(held));
}

class SetCheck : public ::testing::Test {
protected:
    bool valid(const core::Bytes& archive) { return isValidSet(write(dir_ / "set.osz", archive)); }

    testing_support::TempDir dir_;
};

TEST_F(SetCheck, NeedsOneReadableUnencryptedChart)
{
    const std::string chart = chartNaming("AudioFilename: a.wav");
    EXPECT_TRUE(valid(testing_support::previewSet().archive));
    EXPECT_FALSE(valid(testing_support::encryptedOnlySet()));
    EXPECT_FALSE(valid(ZipBuilder().build())) << "an archive without entries";
    EXPECT_FALSE(valid(ZipBuilder().add("notes.txt", core::bytesOf("x")).build()));
    EXPECT_FALSE(valid(ZipBuilder().add("bad.osu", core::bytesOf("no header here")).build()));
    EXPECT_TRUE(valid(
        ZipBuilder().add("bad.osu", core::bytesOf("no header here")).add("good.OSU", core::bytesOf(chart)).build()));
    EXPECT_FALSE(isValidSet((dir_ / "nothing.osz").string()));

    core::Bytes cut = testing_support::previewSet().archive;
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(valid(cut));
}

TEST_F(SetCheck, AnEntryRunningPastTheFileSpoilsTheSet)
{
    const std::string chart = chartNaming("AudioFilename: a.wav");
    testing_support::ZipBuildEntry past;
    past.name = "big.bin";
    past.data = core::Bytes(10, 1);
    past.deflate = false;
    past.declaredCompressedSize = 1'000'000;
    EXPECT_FALSE(valid(ZipBuilder().add("chart.osu", core::bytesOf(chart)).add(std::move(past)).build()));
}

TEST_F(SetCheck, OnlyTheFirstTwoHundredChartsAreRead)
{
    const std::string chart = chartNaming("AudioFilename: a.wav");
    ZipBuilder many;
    for (int i = 0; i < kMaxChartCandidates; ++i) {
        many.add("broken" + std::to_string(i) + ".osu", core::bytesOf("junk"), false);
    }
    many.add("late.osu", core::bytesOf(chart));
    EXPECT_FALSE(valid(many.build()));
    ZipBuilder fewer;
    for (int i = 0; i + 1 < kMaxChartCandidates; ++i) {
        fewer.add("broken" + std::to_string(i) + ".osu", core::bytesOf("junk"), false);
    }
    fewer.add("last.osu", core::bytesOf(chart));
    EXPECT_TRUE(valid(fewer.build()));
}

} // namespace
} // namespace osu::preview
