/*
 * Checks the folder helpers behind saving and sharing, using real files in a temporary directory.
 * Exports are recognised by name alone, as a known name, a lower-case UUID and ".png", and write
 * times decide which of several counts as newest. Tests therefore set each file's age explicitly,
 * call one helper, and compare the names left in the folder. Files that do not look like exports
 * have to survive every cleanup.
 */
#include "ui/export/desktop/ExportFolders.h"
#include "ui/export/ExportSweep.h"
#include "ui/export/desktop/PictureFolder.h"

#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace ui {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr const char* kUuidA = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kUuidB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* kUuidC = "e4eaaaf2-d142-11e1-b3e4-080027620cdd";

// Ages are set by hand because files written in quick succession could share a time stamp. The
// stream is a temporary and closes first, so its own write cannot overwrite the time set after it.
void writeFile(const fs::path& file, const std::string& text, int ageSeconds = 0)
{
    std::ofstream(file, std::ios::binary) << text;
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

std::string readExported(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A set, since directory order is unspecified. Unlike a check for existence, this throws when the
// folder is missing.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The whole name has to match: another prefix, a trailing ".part", an upper-case UUID or no UUID
// at all makes it a foreign file.
TEST(ExportFolders, ExportFileNamesAreNameDashUuidPng)
{
    EXPECT_TRUE(isExportFile(std::string("b100-") + kUuidA + ".png", "b100"));
    EXPECT_TRUE(isExportFile(std::string("qz-card-") + kUuidA + ".png", "qz-card"));
    EXPECT_FALSE(isExportFile(std::string("qz-card-") + kUuidA + ".png", "qz-b100"));
    EXPECT_FALSE(isExportFile(std::string("b100-") + kUuidA + ".png.part", "b100"));
    EXPECT_FALSE(isExportFile("b100-0F8FAD5B-D9CB-469F-A165-70867728950E.png", "b100"));
    EXPECT_FALSE(isExportFile("b100-notes.png", "b100"));
}

// Age is compared within one name. The b100 file of 10 seconds beats the one of 100, while the
// card stays at 1000 seconds because it is the only one of its name. Unfinished ".part" and ".new"
// files go whatever their age.
TEST(ExportFolders, SweepKeepsTheNewestFileOfEachNameAndDropsLeftovers)
{
    TempDir dir;
    const std::string oldB100 = std::string("b100-") + kUuidA + ".png";
    const std::string newB100 = std::string("b100-") + kUuidB + ".png";
    const std::string onlyCard = std::string("qz-card-") + kUuidC + ".png";
    writeFile(dir / oldB100, "old", 100);
    writeFile(dir / newB100, "new", 10);
    writeFile(dir / onlyCard, "card", 1000);
    writeFile(dir / (std::string("b100-") + kUuidC + ".png.part"), "half");
    writeFile(dir / "qz-b100-x.png.new", "half");
    writeFile(dir / "notes.txt", "not ours");

    sweepExportFolder(dir.path());

    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string> { newB100, onlyCard, "notes.txt" }));
    // A folder that was not created yet is no error.
    sweepExportFolder(dir / "missing");
}

// Unlike the sweep, clearing keeps no newest file: a finished export goes along with the
// half-written one.
TEST(ExportFolders, ClearingAWorkingFolderLeavesOnlyOtherFiles)
{
    TempDir dir;
    writeFile(dir / (std::string("qz-b100-") + kUuidA + ".png"), "working copy");
    writeFile(dir / (std::string("qz-card-") + kUuidB + ".png.new"), "half");
    writeFile(dir / "notes.txt", "not ours");
    clearExportFolder(dir.path());
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string> { "notes.txt" });
}

// Against the kept file's age of 10 seconds, the one of 100 is removed and the one of 0 stays, so
// an export written in the meantime is not lost. The card is just as old as the removed file but
// has another name.
TEST(ExportFolders, RemovingOtherExportsKeepsTheGivenFileNewerOnesAndOtherNames)
{
    TempDir dir;
    const fs::path keep = dir / (std::string("qz-b100-") + kUuidA + ".png");
    writeFile(keep, "keep", 10);
    writeFile(dir / (std::string("qz-b100-") + kUuidB + ".png"), "older", 100);
    writeFile(dir / (std::string("qz-b100-") + kUuidC + ".png"), "written since", 0);
    writeFile(dir / (std::string("qz-card-") + kUuidC + ".png"), "card", 100);

    removeOtherExports(dir.path(), "qz-b100", keep);

    EXPECT_EQ(namesIn(dir.path()),
        (std::set<std::string> { keep.filename().string(), std::string("qz-b100-") + kUuidC + ".png",
            std::string("qz-card-") + kUuidC + ".png" }));
}

// A taken name gets "-2", then "-3", before the extension. The source changes between the first
// two copies so that an overwritten file would show in its contents. Missing parent folders are
// created on the way.
TEST(ExportFolders, CopiesIntoAFolderUnderAFreeNameWithoutReplacingAnything)
{
    TempDir dir;
    const fs::path source = dir / "source.png";
    writeFile(source, "picture");
    const fs::path folder = dir / "Pictures" / "Scorvane";

    const fs::path first = copyIntoFolder(source, folder, "Scorvane-b100-20250101-120000");
    writeFile(source, "second picture");
    const fs::path second = copyIntoFolder(source, folder, "Scorvane-b100-20250101-120000");
    const fs::path third = copyIntoFolder(source, folder, "Scorvane-b100-20250101-120000");

    EXPECT_EQ(first.filename(), "Scorvane-b100-20250101-120000.png");
    EXPECT_EQ(second.filename(), "Scorvane-b100-20250101-120000-2.png");
    EXPECT_EQ(third.filename(), "Scorvane-b100-20250101-120000-3.png");
    EXPECT_EQ(readExported(first), "picture");
    EXPECT_EQ(readExported(second), "second picture");
    EXPECT_EQ(namesIn(folder).size(), 3U) << "no working copy is left behind";
}

TEST(ExportFolders, ACopyThatCannotBeWrittenFailsAndLeavesNothing)
{
    TempDir dir;
    const fs::path source = dir / "source.png";
    writeFile(source, "picture");
    writeFile(dir / "Pictures", "a file where the folder should be");
    // The parent of the target folder is a plain file, so creating the folder fails.
    EXPECT_THROW((void)copyIntoFolder(source, dir / "Pictures" / "Scorvane", "x"), core::IoError);

    const fs::path folder = dir / "out";
    EXPECT_THROW((void)copyIntoFolder(dir / "missing.png", folder, "x"), core::IoError);
    // Listing throws on a missing folder, so this also relies on the target folder having been
    // created before the missing source was noticed.
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST(ExportFolders, PrivateFoldersAreOwnerOnly)
{
    TempDir dir;
    const fs::path folder = dir / "cache" / "tmp";
    makePrivateFolder(folder);
    // Opens the folder to everyone, so that the second call has to tighten a folder that already
    // exists and not just create one with the right mode.
    fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
    makePrivateFolder(folder);
    // The mask drops the set-id and sticky bits, leaving the nine access bits to compare.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

} // namespace
} // namespace ui
