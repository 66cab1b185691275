/*
 * Checks the size-bounded disk cache through its public calls and the files it leaves in a
 * temporary folder. Writes add to a running total, and when that passes the bound the least
 * recently used entries are dropped; a read counts as a use. Bounds and entry sizes are small
 * round numbers, so each eviction can be worked out by hand.
 */
#include "ui/images/DiskCache.h"

#include "core/Bytes.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace images {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TestClock;

core::Bytes bytesOfSize(std::size_t size, std::uint8_t fill)
{
    return core::Bytes(size, fill);
}

std::size_t fileCount(const fs::path& directory)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

// The two addresses differ just in their query, so the whole key has to tell entries apart: two
// files, 10 + 20 = 30 bytes.
TEST(DiskCacheStorage, KeepsBytesByKeyAndMakesItsFolderOnTheFirstWrite)
{
    TempDir root;
    DiskCache cache(root / "caches" / "jackets", 1000);
    EXPECT_FALSE(cache.read("https://a.test/1.jpg").has_value());
    EXPECT_FALSE(fs::exists(root / "caches" / "jackets")) << "reading alone creates nothing";

    cache.write("https://a.test/1.jpg", bytesOfSize(10, 1));
    cache.write("https://a.test/1.jpg?v=2", bytesOfSize(20, 2));

    EXPECT_EQ(cache.read("https://a.test/1.jpg"), bytesOfSize(10, 1));
    EXPECT_EQ(cache.read("https://a.test/1.jpg?v=2"), bytesOfSize(20, 2));
    EXPECT_EQ(cache.size(), 30U);
    EXPECT_EQ(fileCount(root / "caches" / "jackets"), 2U);
}

// The old 300 bytes leave the total when the entry is replaced; otherwise it would stand at 400.
TEST(DiskCacheStorage, ReplacingAnEntryCountsOnlyTheNewBytes)
{
    TempDir root;
    DiskCache cache(root.path(), 1000);
    cache.write("k", bytesOfSize(300, 1));
    cache.write("k", bytesOfSize(100, 2));

    EXPECT_EQ(cache.read("k"), bytesOfSize(100, 2));
    EXPECT_EQ(cache.size(), 100U);
}

TEST(DiskCacheBound, DropsTheLeastRecentlyUsedUntilTheTotalFits)
{
    TempDir root;
    DiskCache cache(root.path(), 100);
    cache.write("a", bytesOfSize(40, 1));
    cache.write("b", bytesOfSize(40, 2));
    ASSERT_TRUE(cache.read("a").has_value()); // b is now the oldest use
    // The third entry brings the total to 120, over 100. Dropping b is enough to reach 80, so a
    // stays.
    cache.write("c", bytesOfSize(40, 3));

    EXPECT_TRUE(cache.read("a").has_value());
    EXPECT_FALSE(cache.read("b").has_value());
    EXPECT_TRUE(cache.read("c").has_value());
    EXPECT_EQ(cache.size(), 80U);
    EXPECT_EQ(fileCount(root.path()), 2U);
}

TEST(DiskCacheBound, AnEntryOfExactlyTheBoundFitsAndOneLargerIsNotKept)
{
    TempDir root;
    DiskCache cache(root.path(), 64);
    cache.write("small", bytesOfSize(8, 1));
    cache.write("whole", bytesOfSize(64, 2));
    // 8 + 64 is over the bound of 64, so the small entry has to go, and the full-size one then
    // fits exactly.
    EXPECT_TRUE(cache.read("whole").has_value());
    EXPECT_FALSE(cache.read("small").has_value());

    cache.write("huge", bytesOfSize(65, 3));
    EXPECT_FALSE(cache.read("huge").has_value());
    EXPECT_TRUE(cache.read("whole").has_value()) << "a refused entry evicts nothing";
}

// Uses are at 0, 1000 and 2000 ms on the test clock: a written, b written, a read. The second
// instance has to find b older than a from the files alone, so writing c drops b.
TEST(DiskCacheRestart, AnotherInstanceFindsTheEntriesInTheirOrderOfUse)
{
    TempDir root;
    {
        // File times order the entries after a restart; each use comes a second after the last.
        TestClock clock;
        DiskCache first(root.path(), 100, clock);
        first.write("a", bytesOfSize(40, 1));
        clock.advanceBy(1000);
        first.write("b", bytesOfSize(40, 2));
        clock.advanceBy(1000);
        ASSERT_TRUE(first.read("a").has_value());
    }
    // Left behind by a write that never finished.
    std::ofstream(root / "stray.1.tmp") << "partial";

    DiskCache second(root.path(), 100);
    // Two entries of 40 bytes; the stray file's 7 bytes are not counted.
    EXPECT_EQ(second.size(), 80U);
    second.write("c", bytesOfSize(40, 3));
    EXPECT_TRUE(second.read("a").has_value());
    EXPECT_FALSE(second.read("b").has_value());
    EXPECT_FALSE(fs::exists(root / "stray.1.tmp"));
}

TEST(DiskCacheDamage, AFileRemovedBehindItsBackReadsAsAbsent)
{
    TempDir root;
    DiskCache cache(root.path(), 100);
    cache.write("a", bytesOfSize(40, 1));
    for (const auto& entry : fs::directory_iterator(root.path())) {
        fs::remove(entry.path());
    }

    EXPECT_FALSE(cache.read("a").has_value());
    // The missing file is noticed by the read, which also takes its 40 bytes off the total, so
    // they cannot cause evictions later.
    EXPECT_EQ(cache.size(), 0U);
}

} // namespace
} // namespace images
