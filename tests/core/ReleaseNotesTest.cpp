#include "core/ReleaseNotes.h"

#include "core/ApplicationIdentity.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace core {
namespace {

TEST(ReleaseNotesTest, TheTableRunsNewestFirstFrom0232To010)
{
    const auto table = releaseNotesTable();
    ASSERT_EQ(table.size(), 26U);
    EXPECT_EQ(table.front().version, "0.2.32");
    EXPECT_EQ(table.back().version, "0.1.0");
    std::size_t lines = 0;
    for (const ReleaseNotes& notes : table) {
        EXPECT_FALSE(notes.lines.empty()) << notes.version;
        lines += notes.lines.size();
    }
    EXPECT_EQ(lines, 113U);
    // 0.2.30 follows 0.2.14 directly.
    EXPECT_EQ(table[2].version, "0.2.30");
    EXPECT_EQ(table[3].version, "0.2.14");
}

// The version the build reports is the newest release the notes describe, so the what's-new dialog
// and the release history know the running version.
TEST(ReleaseNotesTest, TheAppsVersionIsTheNewestEntry)
{
    const std::string version = ApplicationIdentity::fromContext().versionName;
    ASSERT_NE(releaseNotesFor(version), nullptr) << version;
    EXPECT_EQ(releaseNotesTable().front().version, version);
}

TEST(ReleaseNotesTest, OnlyTheExactVersionTextFindsItsEntry)
{
    struct Case {
        std::string version;
        bool found;
        std::size_t lines;
    };
    const std::vector<Case> cases {
        { "0.2.32", true, 1 },
        { "0.1.0", true, 4 },
        { "0.2.13", true, 8 },
        { "0.2.9（已撤回）", true, 1 },
        { "0.2.9", false, 0 },
        { "0.2.20", false, 0 },
        { "0.0.0", false, 0 },
        { " 0.2.32", false, 0 },
        { "0.2.32 ", false, 0 },
        { "v0.2.32", false, 0 },
        { "", false, 0 },
    };
    for (const Case& c : cases) {
        const ReleaseNotes* notes = releaseNotesFor(c.version);
        ASSERT_EQ(notes != nullptr, c.found) << c.version;
        if (notes != nullptr) {
            EXPECT_EQ(notes->version, c.version);
            EXPECT_EQ(notes->lines.size(), c.lines) << c.version;
        }
    }
}

TEST(ReleaseNotesTest, TheRenumberedReleaseKeepsItsOwnVersionWithTheSameLines)
{
    const ReleaseNotes* old = releaseNotesFor("0.1.7");
    const ReleaseNotes* renumbered = releaseNotesFor("0.2.0");
    ASSERT_NE(old, nullptr);
    ASSERT_NE(renumbered, nullptr);
    EXPECT_EQ(old, &releaseNotesTable()[18]);
    EXPECT_EQ(old->version, "0.1.7");
    EXPECT_EQ(old->lines, renumbered->lines);
    EXPECT_EQ(old->lines.size(), 8U);
    EXPECT_EQ(releaseNotesFor("0.2.32")->lines.front(), "B100 分享图可选经典圆角或紧凑直角，黑白主题可以独立切换。");
}

} // namespace
} // namespace core
