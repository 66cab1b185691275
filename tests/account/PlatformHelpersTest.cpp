/*
 * Tests three helpers against the real environment and file system: time formatting in the
 * Shanghai zone, deletion that tolerates a missing file, and text reading with a byte limit.
 */
#include "account/PlatformHelpers.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace account {
namespace {

TEST(PlatformHelpers, ShanghaiTimeIgnoresTheDevicesZone)
{
    const char* saved = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer; afterwards saved is only
    // compared with null.
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("TZ", "America/Los_Angeles", 1);
    // Shanghai is eight hours ahead of UTC, so the epoch reads 08:00 there, whatever TZ says.
    EXPECT_EQ(formatShanghaiTime(0, "yyyy-MM-dd HH:mm"), "1970-01-01 08:00");
    // 2024-03-01T16:30:00Z is already the next day in Shanghai.
    EXPECT_EQ(formatShanghaiTime(1709310600000, "yyyy-MM-dd"), "2024-03-02");
    EXPECT_EQ(formatShanghaiTime(1709310600000, "MM-dd HH:mm"), "03-02 00:30");
    // An unset TZ is not the same as an empty one, so it is removed again rather than set to "".
    if (saved != nullptr) {
        ::setenv("TZ", before.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
}

TEST(PlatformHelpers, DeleteQuietlyToleratesOnlyAMissingFile)
{
    testing_support::TempDir dir;
    const std::string file = (dir / "export.zip").string();
    std::ofstream(file) << "x";
    deleteQuietly(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    deleteQuietly(file);
    // The child keeps the directory from being removed, which gives a failure other than a missing
    // file.
    std::filesystem::create_directories(dir / "full" / "child");
    EXPECT_THROW(deleteQuietly((dir / "full").string()), core::IoError);
}

TEST(PlatformHelpers, ReadTextCappedReadsWholeFilesUpToTheLimit)
{
    testing_support::TempDir dir;
    const core::AtomicDataFile file((dir / "fortune.json").string());
    // Caught by hand because EXPECT_THROW checks the type but not notFound().
    try {
        static_cast<void>(readTextCapped(file, 16));
        ADD_FAILURE() << "a missing file is not read";
    } catch (const core::IoError& error) {
        EXPECT_TRUE(error.notFound());
    }
    std::ofstream(file.path(), std::ios::binary) << std::string(16384, 'a');
    EXPECT_EQ(readTextCapped(file, 16384).size(), 16384U);
    std::ofstream(file.path(), std::ios::binary) << std::string(16385, 'a');
    EXPECT_THROW(static_cast<void>(readTextCapped(file, 16384)), core::InvalidArgument);
    // 0xFF cannot occur in UTF-8 and is read as U+FFFD, three bytes. The literal is split because
    // b is a hex digit and would join the escape.
    std::ofstream(file.path(), std::ios::binary) << "a\xff"
                                                    "b";
    EXPECT_EQ(readTextCapped(file, 16),
        "a\xEF\xBF\xBD"
        "b");
}

} // namespace
} // namespace account
