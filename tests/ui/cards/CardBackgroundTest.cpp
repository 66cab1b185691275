#include "ui/cards/page/CardBackground.h"

#include "core/AtomicDataFile.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "ui/cards/page/CardBackgroundFiles.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace {

using namespace cards;
namespace fs = std::filesystem;
using testing_support::pumpUntil;

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void writeText(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

core::Bytes pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return core::Bytes(bytes.begin(), bytes.end());
}

class CardBackgroundFilesTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;
    CardBackgroundFiles files { temp.path() / "card-backgrounds" };
    const std::function<bool()> current = [] { return true; };
};

TEST_F(CardBackgroundFilesTest, RecordsAreNamedByTheKeysDigest)
{
    EXPECT_EQ(files.recordOf("guest:djmax:42").filename().string(),
        core::sha256Hex(core::bytesOf("guest:djmax:42")) + ".txt");
    EXPECT_NE(files.recordOf("guest:djmax:42"), files.recordOf("guest:osu:42"));
    EXPECT_EQ(CardBackground::keyOf("guest", "djmax", "42"), "guest:djmax:42");
}

TEST_F(CardBackgroundFilesTest, OnlyAWellFormedRecordOfAnExistingPictureSelects)
{
    const std::string name = "0123abcd-0123-4567-89ab-0123456789ab.png";
    writeText(files.folder() / name, "x");
    struct Case {
        std::string record;
        bool selects;
    };
    for (const Case& c : std::vector<Case> { { name, true }, { name + "\n", false },
             { "0123ABCD-0123-4567-89ab-0123456789ab.png", false }, { "../secret.png", false },
             { "1123abcd-0123-4567-89ab-0123456789ab.png", false } }) {
        writeText(files.recordOf("k"), c.record);
        EXPECT_EQ(files.selected("k").has_value(), c.selects) << c.record;
        EXPECT_EQ(core::textOf(core::AtomicDataFile(files.recordOf("k").string()).read()), c.record)
            << "left unchanged";
    }
    EXPECT_FALSE(files.selected("never written").has_value());
}

TEST_F(CardBackgroundFilesTest, ImportReplacesOnlyThisKeysPicture)
{
    const fs::path first = files.import("a", pngOf(4, 4), std::nullopt, current);
    const fs::path other = files.import("b", pngOf(4, 4), std::nullopt, current);
    const fs::path second = files.import("a", pngOf(8, 8), first, current);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(files.selected("a"), second);
    EXPECT_EQ(files.selected("b"), other);
    EXPECT_EQ(namesIn(files.folder()).size(), 4u) << "two pictures and two records";
}

TEST_F(CardBackgroundFilesTest, FailedImportsKeepTheEarlierSelectionAndLeaveNoFile)
{
    const fs::path kept = files.import("a", pngOf(4, 4), std::nullopt, current);
    const auto before = namesIn(files.folder());
    EXPECT_THROW((void)files.import("a", pngOf(4, 4), kept, [] { return false; }), core::InvalidState);
    EXPECT_EQ(namesIn(files.folder()), before);
    EXPECT_EQ(files.selected("a"), kept);

    core::Bytes limit(CardBackgroundFiles::kMaxImportBytes, 1);
    EXPECT_NO_THROW((void)files.import("big", limit, std::nullopt, current));
    limit.push_back(1);
    EXPECT_THROW((void)files.import("bigger", limit, std::nullopt, current), core::InvalidArgument);
    EXPECT_FALSE(files.selected("bigger").has_value());
}

TEST_F(CardBackgroundFilesTest, RemoveDeletesRecordSiblingAndPicture)
{
    const fs::path picture = files.import("a", pngOf(4, 4), std::nullopt, current);
    writeText(fs::path(files.recordOf("a").string() + ".new"), "half");
    files.remove("a", picture);
    EXPECT_TRUE(namesIn(files.folder()).empty());
}

TEST_F(CardBackgroundFilesTest, SweepRemovesOnlyOldPicturesNoRecordNames)
{
    const fs::path named = files.import("a", pngOf(4, 4), std::nullopt, current);
    const fs::path orphan = files.folder() / "ffffffff-0123-4567-89ab-0123456789ab.png";
    const fs::path fresh = files.folder() / "eeeeeeee-0123-4567-89ab-0123456789ab.png";
    writeText(orphan, "o");
    writeText(fresh, "f");
    fs::last_write_time(orphan, fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::last_write_time(named, fs::file_time_type::clock::now() - std::chrono::hours(2));
    writeText(files.folder() / "notes.bin", "other");
    files.sweep(std::chrono::minutes(10));
    EXPECT_TRUE(fs::exists(named));
    EXPECT_FALSE(fs::exists(orphan));
    EXPECT_TRUE(fs::exists(fresh)) << "may belong to an import about to write its record";
    EXPECT_TRUE(fs::exists(files.folder() / "notes.bin"));
}

TEST_F(CardBackgroundFilesTest, DecodeReducesByPowersOfTwoAndRefusesHugeSides)
{
    const fs::path wide = files.import("w", pngOf(6000, 300), std::nullopt, current);
    EXPECT_EQ(CardBackground::decode(wide).size(), QSize(1500, 75));
    const fs::path huge = files.import("h", pngOf(8193, 2), std::nullopt, current);
    EXPECT_THROW((void)CardBackground::decode(huge), core::InvalidArgument);
}

class CardBackgroundTest : public CardBackgroundFilesTest {
protected:
    ~CardBackgroundTest() override
    {
        // The reads and writes end before the folder goes, joined off Main as the graph's are.
        std::thread joiner([this] { scope_.cancelAndJoin(); });
        joiner.join();
    }

    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    core::Scope scope_ { [](std::exception_ptr) {} };
    std::atomic<int> reported { 0 };
    CardBackground::OnPicked pending;
    int opened = 0;
    CardBackground background { files, "guest:djmax:42",
        [this](CardBackground::OnPicked onPicked) {
            ++opened;
            pending = std::move(onPicked);
        },
        scope_, [this](std::exception_ptr) { ++reported; } };
};

TEST_F(CardBackgroundTest, PickImportsAndRestoreRemoves)
{
    background.pick();
    EXPECT_EQ(opened, 0) << "not before the record is read nor while the page is hidden";
    ASSERT_TRUE(pumpUntil([this] { return background.loaded(); }));
    background.setActive(true);
    background.pick();
    background.pick();
    EXPECT_EQ(opened, 1) << "one picker at a time";
    pending(pngOf(10, 10), std::nullopt);
    ASSERT_TRUE(pumpUntil([this] { return !background.busy() && background.fileName(); }));
    EXPECT_EQ(files.selected("guest:djmax:42"), background.file());

    background.pick();
    pending(std::nullopt, std::string("图片读取失败，请选择有效且不超过32MB的图片"));
    EXPECT_EQ(background.message(), QStringLiteral("图片读取失败，请选择有效且不超过32MB的图片"));

    background.restoreDefault();
    ASSERT_TRUE(pumpUntil([this] { return !background.busy(); }));
    EXPECT_FALSE(background.file().has_value());
    EXPECT_FALSE(files.selected("guest:djmax:42").has_value());
    EXPECT_FALSE(background.message().isEmpty()) << "an earlier failure stays";
}

// A picture the import cannot take reads as the card's own text, never the decoder's, and the
// background on show stays.
TEST_F(CardBackgroundTest, AnImportThatFailsSaysSoAndKeepsTheBackground)
{
    ASSERT_TRUE(pumpUntil([this] { return background.loaded(); }));
    background.setActive(true);
    background.pick();
    // More than an import takes.
    pending(core::Bytes(33 * 1024 * 1024, 0), std::nullopt);
    ASSERT_TRUE(pumpUntil([this] { return !background.busy() && !background.message().isEmpty(); }));
    EXPECT_EQ(background.message(), QStringLiteral("背景导入失败，原背景已保留"));
    EXPECT_FALSE(background.file().has_value());
    EXPECT_EQ(reported, 0);
}

TEST_F(CardBackgroundTest, APickAnsweredAfterThePageWasLeftIsIgnored)
{
    ASSERT_TRUE(pumpUntil([this] { return background.loaded(); }));
    background.setActive(true);
    background.pick();
    background.setActive(false);
    pending(pngOf(10, 10), std::nullopt);
    EXPECT_FALSE(background.busy());
    EXPECT_TRUE(namesIn(files.folder()).empty());
}

} // namespace
