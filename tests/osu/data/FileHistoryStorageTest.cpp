#include "osu/data/FileHistoryStorage.h"
#include "osu/data/AccountDataDirectory.h"

#include "support/KilledWriter.h"
#include "support/ScopedDataHome.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace osu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccount = "0f8c2a4e-1b3d-4c5e-8f90-a1b2c3d4e5f6";

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void put(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(AccountDataDirectoryTest, GivesEachAccountItsFolderBesideItsDjmaxData)
{
    testing_support::ScopedDataHome home;
    const fs::path support = home.root() / "data" / "net.scorvane.app";
    EXPECT_EQ(accountDataDirectory(""), (support / "private").string());
    const std::string account = accountDataDirectory(kAccount);
    EXPECT_EQ(account, (support / "private" / "accounts" / kAccount).string());
    EXPECT_TRUE(fs::is_directory(account));
    for (const char* key :
        { "0F8C2A4E-1B3D-4C5E-8F90-A1B2C3D4E5F6", "../../etc", "0f8c2a4e", "0f8c2a4e-1b3d-4c5e-8f90-a1b2c3d4e5f6/" }) {
        EXPECT_THROW(static_cast<void>(accountDataDirectory(key)), core::InvalidArgument) << key;
    }
}

TEST(FileHistoryStorageTest, ReadsWhatItWroteAndNothingBefore)
{
    testing_support::ScopedDataHome home;
    FileHistoryStorage storage(accountDataDirectory(kAccount));
    EXPECT_EQ(storage.read(), std::nullopt);
    storage.write(R"({"entries":[]})");
    EXPECT_EQ(fs::path(storage.path()).filename(), "osu-history.json");
    EXPECT_EQ(storage.read(), R"({"entries":[]})");
    EXPECT_EQ(contents(storage.path()), R"({"entries":[]})");
}

TEST(FileHistoryStorageTest, ClearsTheFileAndALeftOverSibling)
{
    testing_support::ScopedDataHome home;
    FileHistoryStorage storage(accountDataDirectory(kAccount));
    storage.clear();
    storage.write("{}");
    put(storage.path() + ".new", "half a wri");
    EXPECT_EQ(storage.read(), "{}");
    storage.clear();
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_FALSE(fs::exists(storage.path() + ".new"));
}

TEST(FileHistoryStorageTest, KeepsAnUnreadableDocumentOnce)
{
    testing_support::ScopedDataHome home;
    FileHistoryStorage storage(accountDataDirectory(kAccount));
    const std::string bad = storage.path() + ".bad";
    storage.keepUnreadable();
    EXPECT_FALSE(fs::exists(bad));

    put(storage.path(), "{\"entries\":[\xFF");
    EXPECT_EQ(storage.read(), "{\"entries\":[\xEF\xBF\xBD");
    storage.keepUnreadable();
    EXPECT_EQ(contents(bad), "{\"entries\":[\xFF");

    // A later unreadable document does not replace the copy kept first.
    put(storage.path(), "second");
    storage.keepUnreadable();
    EXPECT_EQ(contents(bad), "{\"entries\":[\xFF");
}

TEST(FileHistoryStorageTest, AKillDuringASaveLeavesTheLastSavedHistoryOrTheNext)
{
    testing_support::ScopedDataHome home;
    const std::string folder = accountDataDirectory(kAccount);
    fs::create_directories(folder);
    // About as large as a history of a hundred analyses, so that a kill lands inside the write.
    const auto version = [](std::int64_t number) { return std::to_string(number) + std::string(256 * 1024, 'h'); };
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        FileHistoryStorage storage(folder);
        const std::int64_t saved
            = testing_support::killDuringWrites([&](std::int64_t n) { storage.write(version(n)); }, seed);
        const std::optional<std::string> text = FileHistoryStorage(folder).read();
        ASSERT_TRUE(text.has_value()) << seed;
        EXPECT_TRUE(*text == version(saved) || *text == version(saved + 1)) << seed << ": " << text->substr(0, 8);
    }
}

} // namespace
} // namespace osu
