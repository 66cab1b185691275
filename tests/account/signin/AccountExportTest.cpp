#include "BackupFixture.h"
#include "ZipReader.h"

#include "account/signin/AccountArchive.h"
#include "account/signin/AccountExport.h"
#include "account/signin/SignInTexts.h"

#include "core/Digest.h"
#include "core/json/Parser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace account::signin::test {
namespace {

using testing_support::FakeAccountService;

std::vector<std::uint8_t> objectBytes(std::size_t size, std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed * 7 + i);
    }
    return bytes;
}

std::string textOf(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class AccountExportTest : public BackupFixture {
protected:
    std::string run(
        const std::string& accountJson = R"({"id":"x","email":"a@example.com"})",
        std::function<void()> ensureOwner = [] {})
    {
        const core::json::Value account = core::json::parse(accountJson);
        return callers.run([&] { return exportAccountBackup(account, remote(), ensureOwner, folder.path().string()); });
    }
    std::string failure(std::function<void()> ensureOwner = [] {})
    {
        const core::json::Value account = core::json::parse("{}");
        return failureOf([&] { (void)exportAccountBackup(account, remote(), ensureOwner, folder.path().string()); });
    }
    [[nodiscard]] bool folderEmpty() const { return std::filesystem::is_empty(folder.path()); }

    testing_support::TempDir folder;
};

TEST_F(AccountExportTest, WritesTheAccountTheReadmeAndEveryPlayersIndexAndObjectsInOrder)
{
    const std::vector<FakeAccountService::CloudObject> first { { objectBytes(9000, 1), "snapshot", 5, 11 },
        { objectBytes(20, 2), "history", 4, 12 }, { objectBytes(8192, 3), "history", 8, 13 } };
    fake.serveBackups({ .revision = 4, .qq = "10001", .qqRevision = 2, .players = { { 31, first }, { 5, {} } } });

    const std::string path = run(R"({"id":"x","game_backup":null,"email":"a@example.com"})");

    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.path());
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("qz-account-export-"));
    struct stat status { };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    const ReadArchive archive = readZip(path);
    ASSERT_EQ(archive.error, "");
    std::vector<std::string> names;
    for (const ReadEntry& entry : archive.entries) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.method, 0) << entry.name;
        EXPECT_EQ(entry.flags, 0x0800) << entry.name;
        EXPECT_EQ(entry.time, 0) << entry.name;
        EXPECT_EQ(entry.date, 0x0021) << entry.name;
    }
    const std::vector<std::string> expected { "account.json", "README.txt", "djmax/31/index.json",
        "djmax/31/" + core::sha256Hex(first[0].bytes) + ".json.gz",
        "djmax/31/" + core::sha256Hex(first[1].bytes) + ".json.gz",
        "djmax/31/" + core::sha256Hex(first[2].bytes) + ".json.gz", "djmax/5/index.json" };
    EXPECT_EQ(names, expected);
    EXPECT_EQ(textOf(archive.entries[0].data),
        R"({"id":"x","game_backup":{"revision":4,"qq":"10001","qq_revision":2,"players":[31,5]},"email":"a@example.com"})");
    EXPECT_EQ(textOf(archive.entries[1].data), texts::kExportReadme);
    EXPECT_EQ(archive.entries[1].data.size(), 155U);
    EXPECT_EQ(textOf(archive.entries[2].data),
        R"([{"sha":")" + core::sha256Hex(first[0].bytes) + R"(","kind":"snapshot","button":5,"queried_at":11},)"
            + R"({"sha":")" + core::sha256Hex(first[1].bytes) + R"(","kind":"history","button":4,"queried_at":12},)"
            + R"({"sha":")" + core::sha256Hex(first[2].bytes) + R"(","kind":"history","button":8,"queried_at":13}])");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(archive.entries[3 + i].data, first[i].bytes);
    }
    EXPECT_EQ(textOf(archive.entries[6].data), "[]");

    std::size_t names_ = 0;
    std::size_t data = 0;
    for (const ReadEntry& entry : archive.entries) {
        names_ += entry.name.size();
        data += entry.data.size();
    }
    EXPECT_EQ(archive.directoryOffset, 30 * archive.entries.size() + names_ + data);
    EXPECT_EQ(archive.directorySize, 46 * archive.entries.size() + names_);

    // A second, independent reader agrees where one is installed.
    if (std::system("python3 -c 'import zipfile' >/dev/null 2>&1") == 0) {
        const std::string check = "python3 -c 'import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                                  "sys.exit(0 if z.testzip() is None and len(z.namelist())==7 else 1)' '"
            + path + "'";
        EXPECT_EQ(std::system(check.c_str()), 0);
    }
}

TEST_F(AccountExportTest, AnObjectListedTwiceIsOneEntry)
{
    const FakeAccountService::CloudObject object { objectBytes(300, 4), "snapshot", 5, 11 };
    fake.serveBackups({ .revision = 4, .qq = "", .qqRevision = 0, .players = { { 31, { object, object } } } });
    const ReadArchive archive = readZip(run());
    ASSERT_EQ(archive.error, "");
    std::vector<std::string> names;
    for (const ReadEntry& entry : archive.entries) {
        names.push_back(entry.name);
    }
    const std::vector<std::string> expected { "account.json", "README.txt", "djmax/31/index.json",
        "djmax/31/" + core::sha256Hex(object.bytes) + ".json.gz" };
    EXPECT_EQ(names, expected);
    EXPECT_EQ(archive.entries[3].data, object.bytes);
}

TEST_F(AccountExportTest, NoPlayersGiveTheTwoFixedEntriesAndTheListingGoesLast)
{
    fake.serveBackups({ .revision = 1 });
    const ReadArchive archive = readZip(run(R"({"id":"x"})"));
    ASSERT_EQ(archive.error, "");
    ASSERT_EQ(archive.entries.size(), 2U);
    EXPECT_EQ(textOf(archive.entries[0].data),
        R"({"id":"x","game_backup":{"revision":1,"qq":"","qq_revision":0,"players":[]}})");
}

TEST_F(AccountExportTest, BadPlayerListsFailBeforeAnyFileIsMade)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "[0]", "Failed requirement." },
        { "[-1]", "Failed requirement." },
        { "[3,3]", "Failed requirement." },
        { R"(["../3"])", "" },
        { "[1.5]", "" },
        { R"([{"p":1}])", "" },
    };
    for (const auto& [players, expected] : cases) {
        fake.server().reply("GET", "/v1/me/game-backups",
            testing_support::jsonReply(200, R"({"revision":1,"qq_revision":0,"players":)" + players + "}"));
        const std::string text = failure();
        if (!expected.empty()) {
            EXPECT_EQ(text, expected) << players;
        } else {
            EXPECT_FALSE(text.empty()) << players;
        }
        EXPECT_TRUE(folderEmpty()) << players;
    }
    std::string hundred;
    for (int i = 1; i <= 101; ++i) {
        hundred += (hundred.empty() ? "" : ",") + std::to_string(i);
    }
    fake.server().reply("GET", "/v1/me/game-backups",
        testing_support::jsonReply(200, R"({"revision":1,"qq_revision":0,"players":[)" + hundred + "]}"));
    EXPECT_EQ(failure(), "Failed requirement.");
    EXPECT_TRUE(folderEmpty());
}

TEST_F(AccountExportTest, ABackupThatChangesMeanwhileFailsAndLeavesNoFile)
{
    fake.serveBackups({ .revision = 4, .players = { { 2, { { objectBytes(10, 1) } } } }, .indexRevision = 5 });
    EXPECT_EQ(failure(), "备份正在更新，请稍后重新导出");
    EXPECT_TRUE(folderEmpty());

    fake.serveBackups(
        { .revision = 4, .players = { { 2, { { objectBytes(10, 1) } } } }, .changeAfter = 1, .laterRevision = 6 });
    EXPECT_EQ(failure(), "备份正在更新，请稍后重新导出");
    EXPECT_TRUE(folderEmpty());
}

TEST_F(AccountExportTest, AnAccountSwitchDuringTheDownloadsStopsAndLeavesNoFile)
{
    fake.serveBackups({ .revision = 4, .players = { { 2, { { objectBytes(10, 1) }, { objectBytes(11, 2) } } } } });
    int checks = 0;
    EXPECT_EQ(failure([&] {
        if (++checks == 3) {
            throw core::Cancelled("账号已切换");
        }
    }),
        "cancelled: 账号已切换");
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(folderEmpty());
}

TEST(AccountArchiveTest, HoldsExactlyTheCapAndRefusesOneByteMore)
{
    testing_support::TempDir folder;
    const std::vector<std::uint8_t> half(ACCOUNT_EXPORT_MAX_BYTES / 2, 0x5A);
    {
        AccountArchive archive((folder / "full.zip").string());
        archive.add("a", half);
        archive.add("b", half);
        archive.finish();
    }
    const ReadArchive full = readZip((folder / "full.zip").string());
    ASSERT_EQ(full.error, "");
    EXPECT_EQ(full.entries.size(), 2U);

    AccountArchive over((folder / "over.zip").string());
    over.add("a", half);
    try {
        over.add("b", std::vector<std::uint8_t>(half.size() + 1));
        ADD_FAILURE() << "accepted";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_STREQ(failure.what(), "导出大小超限，请联系维护者");
    }
    // Nothing of the refused entry reached the file.
    EXPECT_EQ(std::filesystem::file_size(folder / "over.zip"), 30 + 1 + half.size());
}

TEST(StoredZipWriterTest, RefusesTheEntryCountTheEndRecordCannotHold)
{
    testing_support::TempDir folder;
    StoredZipWriter most((folder / "most.zip").string());
    for (int i = 0; i < 65'534; ++i) {
        most.add(std::to_string(i), core::ByteView());
    }
    most.finish();
    EXPECT_EQ(readZip((folder / "most.zip").string()).entries.size(), 65'534U);

    StoredZipWriter tooMany((folder / "many.zip").string());
    for (int i = 0; i < 65'535; ++i) {
        tooMany.add(std::to_string(i), core::ByteView());
    }
    EXPECT_THROW(tooMany.finish(), core::InvalidArgument);
}

TEST(StoredZipWriterTest, NamesMustBeUniqueAndTheUtf8TheirFlagPromisesWithoutControls)
{
    testing_support::TempDir folder;
    StoredZipWriter writer((folder / "names.zip").string());
    writer.add("djmax/4242/índice.json", core::bytesOf("{}"));
    for (const std::string name : { "p\xD8n", "\xFF", "\xED\xA0\x80", "djmax/4242/índice.json",
             "a\x10"
             "b",
             "a\nb", "\x7F" }) {
        EXPECT_THROW(writer.add(name, core::bytesOf("x")), core::InvalidArgument) << name;
    }
    writer.finish();
    const ReadArchive archive = readZip((folder / "names.zip").string());
    EXPECT_EQ(archive.error, "");
    ASSERT_EQ(archive.entries.size(), 1U);
    EXPECT_EQ(archive.entries[0].name, "djmax/4242/índice.json");
}

} // namespace
} // namespace account::signin::test
