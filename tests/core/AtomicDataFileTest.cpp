#include "core/AtomicDataFile.h"

#include "core/Failure.h"
#include "support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using core::AtomicDataFile;
using core::Bytes;
using core::bytesOf;

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class AtomicDataFileTest : public testing::Test {
protected:
    testing_support::TempDir root_;
    fs::path target_ = root_ / "doc.json";
    AtomicDataFile file_ { target_.string() };
};

TEST_F(AtomicDataFileTest, ReadsBackExactlyWhatWasWritten)
{
    Bytes bytes(20000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    file_.write(bytes);
    EXPECT_EQ(file_.read(), bytes);
    EXPECT_EQ(AtomicDataFile(target_.string()).read(), bytes);
    EXPECT_FALSE(fs::exists(target_.string() + ".new"));
}

TEST_F(AtomicDataFileTest, ReadOfAMissingFileFailsAsNotFound)
{
    try {
        (void)file_.read();
        FAIL() << "no failure";
    } catch (const core::IoError& failure) {
        EXPECT_TRUE(failure.notFound());
    }
}

TEST_F(AtomicDataFileTest, ReadOfAFolderFailsAsAnotherIoError)
{
    fs::create_directory(target_);
    try {
        (void)file_.read();
        FAIL() << "no failure";
    } catch (const core::IoError& failure) {
        EXPECT_FALSE(failure.notFound());
    }
}

TEST_F(AtomicDataFileTest, EmptyBytesLeaveAnEmptyTarget)
{
    file_.write(bytesOf("old content"));
    file_.write({});
    EXPECT_TRUE(fs::exists(target_));
    EXPECT_EQ(fs::file_size(target_), 0u);
}

TEST_F(AtomicDataFileTest, LeftoverLongerSiblingIsTruncatedFirst)
{
    std::ofstream(target_.string() + ".new") << "a much longer leftover of an interrupted write";
    file_.write(bytesOf("new"));
    EXPECT_EQ(contentOf(target_), "new");
}

TEST_F(AtomicDataFileTest, CreatesMissingParentFolders)
{
    const fs::path nested = root_ / "a/b/c/doc.json";
    AtomicDataFile(nested.string()).write(bytesOf("x"));
    EXPECT_EQ(contentOf(nested), "x");
}

TEST_F(AtomicDataFileTest, FailedWriteLeavesTheTargetUnchanged)
{
    file_.write(bytesOf("old"));
    // The sibling's name is taken by a folder, so it cannot be opened for writing.
    fs::create_directory(target_.string() + ".new");
    EXPECT_THROW(file_.write(bytesOf("new")), core::IoError);
    EXPECT_EQ(contentOf(target_), "old");
}

TEST_F(AtomicDataFileTest, FailedWriteInAReadOnlyFolderLeavesTheTargetUnchanged)
{
    file_.write(bytesOf("old"));
    fs::permissions(root_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool enforced = ::access(root_.path().c_str(), W_OK) != 0;
    if (enforced) {
        EXPECT_THROW(file_.write(bytesOf("new")), core::IoError);
    }
    fs::permissions(root_.path(), fs::perms::owner_all);
    if (!enforced) {
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    EXPECT_EQ(contentOf(target_), "old");
}

TEST_F(AtomicDataFileTest, WriteThatRunsOutOfSpaceRemovesTheSibling)
{
    file_.write(bytesOf("old"));
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        file_.write(Bytes(4096, 'x'));
    } catch (const core::IoError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(contentOf(target_), "old");
    EXPECT_FALSE(fs::exists(target_.string() + ".new"));
}

TEST_F(AtomicDataFileTest, ConstructionCreatesNothing)
{
    const AtomicDataFile nested((root_ / "x/y.json").string());
    EXPECT_EQ(nested.path(), (root_ / "x/y.json").string());
    EXPECT_FALSE(fs::exists(root_ / "x"));
}

} // namespace
