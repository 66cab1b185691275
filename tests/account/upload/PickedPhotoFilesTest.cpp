/*
 * Checks the two clean-ups of picked photos, the sweep by age and the deletion after a new pick,
 * on small files placed straight into the user's folder. Both go by name, location and a list of
 * paths, and the sweep by modification time too, so the content needn't be a real picture. Each
 * test puts files that must survive beside those that must go.
 */
#include "account/AccountTestSupport.h"
#include "account/upload/EventPhotoFiles.h"
#include "core/CurrentTime.h"
#include "core/SecureRandom.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace account::upload {
namespace {

class PickedPhotoFilesTest : public ::testing::Test {
protected:
    std::string photo(const std::string& name, std::chrono::hours age = std::chrono::hours(0))
    {
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        std::ofstream(path) << "jpeg";
        // Set after the statement above has closed the stream, since a later write would reset the
        // time.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
        return path;
    }
    std::string photo(std::chrono::hours age = std::chrono::hours(0))
    {
        return photo(core::randomUuid() + ".jpg", age);
    }

    testing_support::ScopedDataHome home;
    const std::string user = account::test::kAlice;
    // Declared after `user`, which it reads; members are initialised in the order of declaration.
    const std::string folder = eventSelectedDirectory(user);
};

TEST_F(PickedPhotoFilesTest, TheSweepTakesOnlyUnreferencedPickedPhotosOlderThanSevenDays)
{
    constexpr std::chrono::hours kEightDays(8 * 24);
    const std::string referencedOld = photo(kEightDays);
    const std::string unreferencedOld = photo(kEightDays);
    const std::string unreferencedNew = photo(std::chrono::hours(24 * 6));
    // Old and unreferenced like the one to be swept, so only its name keeps it.
    const std::string otherName = photo("notes.txt", kEightDays);
    const std::string outside = (home.root() / "keep.jpg").string();
    std::ofstream(outside) << "x";
    const std::string link = folder + "/" + core::randomUuid() + ".jpg";
    // The link's name fits a picked photo, but its target lies outside the folder and must
    // survive.
    std::filesystem::create_symlink(outside, link);

    EXPECT_EQ(sweepPickedPhotos(user, { referencedOld }, core::currentTimeMillis()), 1u);
    EXPECT_TRUE(std::filesystem::exists(referencedOld));
    EXPECT_FALSE(std::filesystem::exists(unreferencedOld));
    EXPECT_TRUE(std::filesystem::exists(unreferencedNew));
    EXPECT_TRUE(std::filesystem::exists(otherName));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_EQ(sweepPickedPhotos(account::test::kBob, {}, core::currentTimeMillis()), 0u) << "no folder, nothing";
}

TEST_F(PickedPhotoFilesTest, ARePickDeletesTheReplacedPhotosAndNothingOutsideTheFolder)
{
    const std::string a = photo();
    const std::string b = photo();
    const std::string c = photo();
    const std::string d = photo();
    const std::string outside = (home.root() / (core::randomUuid() + ".jpg")).string();
    std::ofstream(outside) << "x";
    // Resolves to the same file as `c`, but goes out of the folder and back in.
    const std::string roundabout = folder + "/../" + std::filesystem::path(folder).filename().string() + "/"
        + std::filesystem::path(c).filename().string();

    // `a` is only in the old list and goes. `b` is in both lists and stays, and `d` is only in the
    // new one.
    deleteReplacedPhotos(user, { a, b, outside, roundabout }, { b, d });
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_TRUE(std::filesystem::exists(b));
    EXPECT_TRUE(std::filesystem::exists(c)) << "only a path written as the folder's own is deleted";
    EXPECT_TRUE(std::filesystem::exists(d));
    EXPECT_TRUE(std::filesystem::exists(outside));
}

} // namespace
} // namespace account::upload
