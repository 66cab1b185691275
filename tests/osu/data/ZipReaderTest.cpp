#include "osu/data/ZipReader.h"
#include "osu/data/MemoryByteSource.h"

#include "fixtures/osu/OsuPrinting.h"
#include "fixtures/osu/ZipBuilder.h"

#include "osu/data/BeatmapException.h"

#include <gtest/gtest.h>

#include <atomic>

namespace osu {
namespace {

using testing_support::ZipBuildEntry;
using testing_support::ZipBuilder;
using testing_support::ZipLayout;

/// A source over bytes that counts its reads and the bytes they hand out.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(core::Bytes bytes)
        : inner_(std::move(bytes))
    {
    }
    [[nodiscard]] std::int64_t size() const override { return inner_.size(); }
    [[nodiscard]] core::Bytes read(std::int64_t offset, std::int32_t length) const override
    {
        ++reads;
        bytesRead += length;
        return inner_.read(offset, length);
    }
    mutable std::atomic<int> reads { 0 };
    mutable std::atomic<std::int64_t> bytesRead { 0 };

private:
    MemoryByteSource inner_;
};

core::Bytes bytes(std::string_view text)
{
    const core::ByteView view = core::bytesOf(text);
    return core::Bytes(view.begin(), view.end());
}

std::optional<std::vector<ZipEntry>> list(const core::Bytes& archive, bool strict)
{
    return readZipEntries(MemoryByteSource(archive), strict);
}

ZipBuilder twoEntries()
{
    ZipBuilder builder;
    builder.add("a.osu", bytes("osu file format v14\nstored"), false);
    builder.add("b.osu", bytes(std::string(5000, 'b')), true);
    return builder;
}

TEST(ZipReaderTest, ListsAndReadsStoredAndDeflatedEntries)
{
    const core::Bytes archive = twoEntries().build();
    for (const bool strict : { false, true }) {
        const CountingSource source(archive);
        const std::optional<std::vector<ZipEntry>> entries = readZipEntries(source, strict);
        ASSERT_TRUE(entries);
        EXPECT_EQ(source.reads.load(), 2);
        ASSERT_EQ(entries->size(), 2u);
        EXPECT_EQ((*entries)[0].name, "a.osu");
        EXPECT_EQ((*entries)[0].method, 0);
        EXPECT_EQ((*entries)[1].method, 8);
        EXPECT_EQ((*entries)[1].size, 5000);
        EXPECT_LT((*entries)[1].compressedSize, 5000);
        EXPECT_EQ(readZipEntry(source, (*entries)[0]), bytes("osu file format v14\nstored"));
        EXPECT_EQ(readZipEntry(source, (*entries)[1]), bytes(std::string(5000, 'b')));
    }
}

TEST(ZipReaderTest, GivesNoneForWhatIsNotAnArchive)
{
    EXPECT_FALSE(list(core::Bytes(21, 0), false));
    EXPECT_FALSE(list(core::Bytes(4096, 'x'), true));
    const core::Bytes empty = ZipBuilder().build();
    EXPECT_EQ(empty.size(), 22u);
    EXPECT_EQ(list(empty, false), std::vector<ZipEntry> {});
    EXPECT_EQ(list(empty, true), std::vector<ZipEntry> {});
}

struct LayoutCase {
    const char* what;
    ZipLayout layout;
    bool tolerant;
    bool strict;
};

class ZipLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(ZipLayoutTest, AcceptsOnlyWhatEachModeAllows)
{
    const core::Bytes archive = twoEntries().build(GetParam().layout);
    EXPECT_EQ(list(archive, false).has_value(), GetParam().tolerant) << GetParam().what;
    EXPECT_EQ(list(archive, true).has_value(), GetParam().strict) << GetParam().what;
}

ZipLayout withComment(std::string comment, std::optional<std::uint16_t> length = std::nullopt)
{
    ZipLayout layout;
    layout.comment = std::move(comment);
    layout.commentLength = length;
    return layout;
}

ZipLayout trailing()
{
    // A third record of garbage after the two good ones.
    ZipLayout layout;
    layout.totalEntries = 3;
    layout.directoryTrailer = core::Bytes(60, 0x55);
    return layout;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZipLayoutTest,
    ::testing::Values(LayoutCase { "plain", {}, true, true },
        LayoutCase { "a ten-byte comment", withComment("0123456789"), true, true },
        LayoutCase { "a comment whose length says less", withComment("0123456789", 4), true, false },
        LayoutCase { "ZIP64 entry count", ZipLayout { 0xFFFF }, false, false },
        LayoutCase { "ZIP64 directory size", ZipLayout { .directorySize = 0xFFFFFFFF }, false, false },
        LayoutCase { "ZIP64 directory offset", ZipLayout { .directoryOffset = 0xFFFFFFFF }, false, false },
        LayoutCase { "disk entries differ", ZipLayout { .diskEntries = 1 }, true, false },
        LayoutCase { "another disk", ZipLayout { .disk = 1 }, true, false },
        LayoutCase { "directory past the file", ZipLayout { .directorySize = 100000 }, false, false },
        LayoutCase { "trailing garbage in the directory", trailing(), true, false },
        LayoutCase { "more entries declared than held", ZipLayout { 3 }, true, false }));

TEST(ZipReaderTest, StrictModeRefusesADirectoryRunningIntoTheEndRecord)
{
    const std::optional<std::vector<ZipEntry>> entries = list(twoEntries().build(), true);
    ASSERT_TRUE(entries);
    std::uint32_t directorySize = 0;
    for (const ZipEntry& entry : *entries) {
        directorySize += 46 + static_cast<std::uint32_t>(entry.name.size());
    }
    // One byte longer than its records: it reaches into the end record.
    ZipLayout layout;
    layout.directorySize = directorySize + 1;
    const core::Bytes overlapping = twoEntries().build(layout);
    EXPECT_EQ(list(overlapping, false), entries);
    EXPECT_FALSE(list(overlapping, true));
}

TEST(ZipReaderTest, ListsTheLargestDirectoryWithTwoReadsAndRefusesALargerOne)
{
    for (const std::uint32_t size : { 8'388'608U, 8'388'609U }) {
        // A directory of the given size: one entry whose record is followed by filler the
        // tolerant mode never looks at.
        ZipBuilder builder;
        builder.add("a.osu", bytes("data"), false);
        ZipLayout layout;
        layout.directoryTrailer = core::Bytes(size - 46 - 5, 0);
        const CountingSource source(builder.build(layout));
        const std::optional<std::vector<ZipEntry>> entries = readZipEntries(source, false);
        if (size == 8'388'608U) {
            ASSERT_TRUE(entries);
            EXPECT_EQ(entries->size(), 1u);
            EXPECT_EQ(source.reads.load(), 2);
        } else {
            EXPECT_FALSE(entries);
            EXPECT_EQ(source.reads.load(), 1);
        }
    }
}

TEST(ZipReaderTest, ReplacesIllFormedNameBytes)
{
    ZipBuilder builder;
    builder.add("bad\xFF.osu", bytes("x"), false);
    EXPECT_EQ(list(builder.build(), true)->front().name, "bad\xEF\xBF\xBD.osu");
}

struct EntryCase {
    const char* what;
    ZipBuildEntry entry;
    std::optional<std::string> expected;
};

class ZipEntryTest : public ::testing::TestWithParam<EntryCase> { };

TEST_P(ZipEntryTest, ReadsOnlyAnEntryThatHoldsWhatItDeclares)
{
    const core::Bytes archive = ZipBuilder().add(GetParam().entry).build();
    const CountingSource source(archive);
    const std::vector<ZipEntry> entries = *readZipEntries(source, false);
    const std::optional<core::Bytes> read = readZipEntry(source, entries.front());
    if (GetParam().expected) {
        ASSERT_TRUE(read) << GetParam().what;
        EXPECT_EQ(core::textOf(*read), *GetParam().expected) << GetParam().what;
    } else {
        EXPECT_FALSE(read) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ZipEntryTest,
    ::testing::Values(
        EntryCase { "stored shorter than declared", ZipBuildEntry { "a", bytes("abc"), false, 4 }, std::nullopt },
        EntryCase { "deflated one byte short", ZipBuildEntry { "a", bytes("abcabc"), true, 7 }, std::nullopt },
        EntryCase { "deflated one byte long", ZipBuildEntry { "a", bytes("abcabc"), true, 5 }, std::nullopt },
        EntryCase { "declared empty, not a stream", ZipBuildEntry { "a", bytes("junk"), false, 0, 4, 0, 8 }, "" },
        EntryCase { "no compressed bytes", ZipBuildEntry { "a", {}, false, 3, 0, 0, 8 }, std::nullopt },
        EntryCase {
            "a damaged stream", ZipBuildEntry { "a", bytes("\xFF\xFF\xFF\xFF"), false, 10, 4, 0, 8 }, std::nullopt },
        EntryCase {
            "a bad local signature", ZipBuildEntry { "a", bytes("abc"), false, {}, {}, 0, {}, true }, std::nullopt },
        EntryCase {
            "compressed size past the file", ZipBuildEntry { "a", bytes("abc"), false, 3, 300 }, std::nullopt }));

TEST(ZipReaderTest, RefusesADeclaredSizeOverTheCapBeforeReadingIt)
{
    // A 2 GiB entry that a few compressed bytes claim: refused before any buffer is made for it.
    ZipBuildEntry huge { "huge.osu", bytes(std::string(1000, 'a')), true, 0x80000000U };
    const CountingSource source(ZipBuilder().add(huge).build());
    const ZipEntry entry = readZipEntries(source, false)->front();
    EXPECT_EQ(entry.size, 0x80000000LL);
    const int before = source.reads.load();
    EXPECT_FALSE(readZipEntry(source, entry));
    EXPECT_EQ(source.reads.load(), before);

    // A cap of its own: 1000 bytes pass a cap of 1000, not one of 999.
    const CountingSource small(ZipBuilder().add("a", bytes(std::string(1000, 'a'))).build());
    const ZipEntry exact = readZipEntries(small, false)->front();
    EXPECT_TRUE(readZipEntry(small, exact, 1000));
    EXPECT_FALSE(readZipEntry(small, exact, 999));
}

TEST(ZipReaderTest, RefusesACompressedSizeNoEncoderWouldWrite)
{
    // 10 declared bytes cannot take a megabyte of deflate data, whatever the file holds.
    ZipBuildEntry padded { "a", core::Bytes(1'000'000, 0), false, 10, 1'000'000, 0, 8 };
    const CountingSource source(ZipBuilder().add(padded).build());
    const ZipEntry entry = readZipEntries(source, false)->front();
    const std::int64_t before = source.bytesRead.load();
    EXPECT_FALSE(readZipEntry(source, entry));
    // Only the local header was read.
    EXPECT_EQ(source.bytesRead.load(), before + 30);
}

TEST(ZipReaderTest, LetsTheSourceFailForALocalHeaderPastTheFile)
{
    const core::Bytes archive = twoEntries().build();
    ZipEntry entry = list(archive, true)->front();
    entry.localHeaderOffset = static_cast<std::int64_t>(archive.size()) - 10;
    EXPECT_THROW(static_cast<void>(readZipEntry(MemoryByteSource(archive), entry)), BeatmapException);
}

} // namespace
} // namespace osu
