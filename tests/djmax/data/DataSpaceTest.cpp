/*
 * Checks which files belong to a storage id. The empty id keeps its database and preferences in
 * the support directory, a valid id gets its own folder under `accounts`, and other ids are
 * refused before that folder appears. The last test holds the id check against the published
 * pattern, since the id becomes part of a path.
 */
#include "djmax/data/DataSpace.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/StorageId.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"
#include "core/text/Regex.h"
#include "support/ScopedDataHome.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace djmax {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSpace = "0f8e2c4a-1b3d-4e5f-a6b7-c8d9e0f1a2b3";

class DataSpaceTest : public testing::Test {
protected:
    [[nodiscard]] static fs::path supportDirectory()
    {
        return core::systemDirectory(core::kApplicationSupportDirectory);
    }

    // gtest builds a new fixture for each test, so each one has its own instance, which lives
    // until the test body has ended.
    testing_support::ScopedDataHome home_;
};

TEST_F(DataSpaceTest, TheEmptyIdKeepsItsFilesInTheSupportDirectoryAndMakesNoAccountsFolder)
{
    EXPECT_EQ(createDatabase("")->path(), (supportDirectory() / "djmax.db").string());
    EXPECT_EQ(preferenceFilePath(""), (supportDirectory() / "datastore/settings.preferences_pb").string());
    // Asking for the two paths must not create folders: neither `accounts` nor `datastore` may
    // exist afterwards.
    EXPECT_FALSE(fs::exists(core::appDataDirectory() + "/accounts"));
    EXPECT_FALSE(fs::exists(supportDirectory() / "datastore"));
}

TEST_F(DataSpaceTest, AStorageIdGetsItsOwnDirectoryCreatedOnDemand)
{
    const std::string directory = core::appDataDirectory() + "/accounts/" + kSpace;
    // This call creates the directory as well as naming it, so the check that it exists has to
    // come after it.
    EXPECT_EQ(accountDirectory(kSpace), directory);
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_EQ(accountDirectory(kSpace), directory) << "a second call finds the directory in place";
    EXPECT_EQ(createDatabase(kSpace)->path(), directory + "/djmax.db");
    EXPECT_EQ(preferenceFilePath(kSpace), directory + "/settings.preferences_pb");
    EXPECT_FALSE(fs::exists(directory + "/djmax.db")) << "the file is opened by the first operation";
}

TEST_F(DataSpaceTest, InvalidStorageIdsAreRefusedBeforeAnythingIsCreated)
{
    // These are an upper-case id, one character too few, one too many, a path that climbs upwards,
    // and an id of the right length with slashes for hyphens. As directory names, the last two
    // would lead to another place.
    for (const std::string id : { "0F8E2C4A-1B3D-4E5F-A6B7-C8D9E0F1A2B3", "0f8e2c4a-1b3d-4e5f-a6b7-c8d9e0f1a2b",
             "0f8e2c4a-1b3d-4e5f-a6b7-c8d9e0f1a2b3a", "../../../../../../../../../../../tmp",
             "0f8e2c4a/1b3d/4e5f/a6b7/c8d9e0f1a2b3" }) {
        EXPECT_THROW((void)createDatabase(id), core::InvalidArgument) << id;
        EXPECT_THROW((void)accountDirectory(id), core::InvalidArgument) << id;
        EXPECT_THROW((void)preferenceFilePath(id), core::InvalidArgument) << id;
    }
    // The empty id is valid for the database and the preferences, but it has no account directory
    // to return.
    EXPECT_THROW((void)accountDirectory(""), core::InvalidArgument);
    EXPECT_FALSE(fs::exists(core::appDataDirectory() + "/accounts"));
}

TEST(StorageIdTest, TheCheckAgreesWithThePattern)
{
    const core::text::Regex pattern(STORAGE_ID_PATTERN);
    // The expected result comes from the pattern itself, so the samples sit at its edges: lengths
    // 35, 36 and 37, upper case, a letter beyond f, a trailing blank and empty text.
    for (const std::string& id : { std::string(kSpace), std::string(36, '-'), std::string(35, 'a'),
             std::string(37, 'a'), std::string("0F8E2C4A-1B3D-4E5F-A6B7-C8D9E0F1A2B3"),
             std::string("g") + std::string(35, 'a'), std::string(35, 'a') + " ", std::string() }) {
        EXPECT_EQ(matchesStorageIdPattern(id), pattern.matches(id)) << id;
        // The validity check differs from the pattern in one point: it also accepts the empty id.
        EXPECT_EQ(isValidStorageId(id), id.empty() || pattern.matches(id)) << id;
    }
}

} // namespace
} // namespace djmax
