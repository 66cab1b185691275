/*
 * Drives the preparation of a photo upload against real files, then the pruning of old upload
 * folders. The first fixture runs one upload object through drive, which hands a failure back as
 * an exception_ptr, and collects progress in seen; the tests then read the manifest, the copies
 * and the folder itself from disk. One test kills a writer in the middle of its work and prepares
 * the same ids again, so the result must be recoverable from disk alone. The pruning fixture
 * builds folders with chosen sizes and ages under a temporary data home and checks which of them
 * survive one pass.
 */
#include "UploadFixture.h"

#include "account/AccountError.h"
#include "account/upload/UploadPruning.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/async/OffMain.h"
#include "core/json/PrimitiveContent.h"
#include "support/KilledWriter.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace account::upload::test {
namespace {

class UploadPreparationTest : public UploadFixture {
protected:
    EventPhotoUpload upload { account::test::kAlice, core::randomUuid() };

    // A null result means success; otherwise the tests read the message with failureText. Progress
    // is appended to seen and nothing here empties it, so a test that checks a second run has to
    // clear it first.
    std::exception_ptr prepare(const std::vector<std::string>& photos, const std::string& note = "n")
    {
        return drive([&] {
            (void)upload.prepare(
                kRound, photos, note, "c", [this](const EventUploadProgress& p) { seen.push_back(p); });
        });
    }
};

TEST_F(UploadPreparationTest, TheManifestFixesTheContentAndASecondPreparationReturnsIt)
{
    // The two sizes differ so that the checks below can tell the copies apart. Copies are numbered
    // from zero and the stage text from one: the photo of 2,000 bytes is 1.photo, announced as
    // 2/2.
    const std::vector<std::string> photos { picked(1'000), picked(2'000) };
    ASSERT_EQ(prepare(photos), nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].stage, "准备／压缩第 2/2 张");
    EXPECT_EQ(seen[1].step, EventUploadStep::PREPARING);
    std::ifstream in(upload.directory() + "/manifest.json");
    const std::string manifest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing a raw prefix pins the order of the keys as well as their values. The path is
    // compared unescaped, which works as long as it holds no character that JSON has to escape.
    EXPECT_TRUE(manifest.starts_with(R"({"round":"round-7","note":"n","chart":"c","uris":[")" + photos[0]));
    EXPECT_NE(manifest.find(R"({"file":"1.photo","bytes":2000,"sha":")"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(upload.directory() + "/1.photo"), 2'000u);
    struct stat info { };
    ASSERT_EQ(::stat(upload.directory().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: only the owner may read, write
    // or enter the folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    seen.clear();
    // Taken before the second call, because a copy written again would get a new time. Equal times
    // together with an empty seen show that the second call reused what was there.
    const auto copyTime = std::filesystem::last_write_time(upload.directory() + "/0.photo");
    ASSERT_EQ(prepare(photos), nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(std::filesystem::last_write_time(upload.directory() + "/0.photo"), copyTime);

    // The photos are the same and only the note differs, which is enough for a refusal. The
    // refusal must leave the earlier preparation usable.
    const auto changed = prepare(photos, "another note");
    EXPECT_EQ(failureText(changed), "这次上传已固定内容，请先取消未完成的上传后再修改");
    EXPECT_TRUE(upload.isPrepared());
}

// Each copy the manifest lists holds what it says: its size and digest.
void expectWholeCopies(const EventPhotoUpload& upload, const core::json::Value& manifest)
{
    // The assertion below leaves only this helper when it fails; the caller's loop goes on with
    // the next upload.
    const core::json::Value* photos = manifest.find("photos");
    ASSERT_TRUE(photos != nullptr && photos->isArray());
    for (const core::json::Value& entry : photos->elements()) {
        const std::string file(core::json::primitiveContent(*entry.find("file")).value_or(""));
        std::ifstream in(upload.directory() + "/" + file, std::ios::binary);
        const std::string copy((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The size is compared as text, so the manifest has to write it as a plain decimal, such
        // as 2000.
        EXPECT_EQ(std::to_string(copy.size()), core::json::primitiveContent(*entry.find("bytes")).value_or("")) << file;
        EXPECT_EQ(core::sha256Hex(core::bytesOf(copy)), core::json::primitiveContent(*entry.find("sha")).value_or(""))
            << file;
    }
}

TEST_F(UploadPreparationTest, AKillDuringAPreparationLeavesEveryFixedUploadWholeAndTheNextToRedo)
{
    const std::vector<std::string> photos { picked(400'000), picked(400'000) };
    const auto idOf = [](std::int64_t n) {
        // Pads the number to the twelve digits of a UUID's last group: 1001 becomes 000000001001.
        // The number must have at most twelve digits, or the count of zeros would wrap around.
        const std::string digits = std::to_string(n);
        return "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
    };
    for (std::int64_t seed = 1; seed <= 8; ++seed) {
        // Each seed gets its own block of ids: seed 3 begins at 3001. The blocks stay apart as
        // long as one seed prepares fewer than a thousand uploads.
        const std::int64_t first = seed * 1'000;
        // The result is the number of preparations known to have finished before the kill. The
        // checks go one further, to the upload that may have been cut off half-way.
        const std::int64_t fixed = testing_support::killDuringWrites(
            [&](std::int64_t n) {
                (void)EventPhotoUpload(account::test::kAlice, idOf(first + n))
                    .prepare(kRound, photos, std::to_string(n), "c", nullptr);
            },
            static_cast<std::uint32_t>(seed));
        // The upload under way was fixed whole or is prepared afresh.
        for (std::int64_t n = 1; n <= fixed + 1; ++n) {
            const EventPhotoUpload again(account::test::kAlice, idOf(first + n));
            // Up to fixed, the upload must already be prepared. For fixed + 1 the first half is
            // true, so either state passes here and the preparation below has to cope with both.
            EXPECT_TRUE(n > fixed || again.isPrepared()) << seed << ": " << n;
            // Photos and note must match what the killed writer passed for this n, since an upload
            // that is already fixed refuses other content.
            const core::json::Value manifest
                = driveValue([&] { return again.prepare(kRound, photos, std::to_string(n), "c", nullptr); });
            expectWholeCopies(again, manifest);
        }
    }
}

TEST_F(UploadPreparationTest, PhotoPathsOutsideTheUsersFolderOrGoneAreRefusedAndTheFolderGoes)
{
    const std::string folder = eventSelectedDirectory(account::test::kAlice);
    struct Case {
        const char* name;
        // A function rather than a list, so that a case makes its files, links and deletions only
        // when its turn comes.
        std::function<std::vector<std::string>()> photos;
        std::string expected;
        bool folderCreated;
    };
    // The cases that expect no folder must stay first. All cases share one upload, and once a
    // later one has created the folder above it, nothing here removes that folder again.
    const Case cases[] = {
        { "seven photos", [&] { return std::vector<std::string>(7, picked(10)); }, "Failed requirement.", false },
        { "no photo", [] { return std::vector<std::string>(); }, "Failed requirement.", false },
        { "another user's folder", [&] { return std::vector<std::string> { picked(10, account::test::kBob) }; },
            "请重新选择照片", true },
        { "a name that is no UUID",
            [&] {
                // A real photo copied into the right folder, so its name is the only thing left to
                // refuse.
                const std::string path = folder + "/photo.jpg";
                std::filesystem::copy_file(picked(10), path, std::filesystem::copy_options::overwrite_existing);
                return std::vector<std::string> { path };
            },
            "请重新选择照片", true },
        { "a link in the picked folder",
            [&] {
                // The link has a valid name in the right folder and only its target lies outside.
                // A check of the path text alone would let it through.
                const std::string outside = (home.root() / "secret.jpg").string();
                std::ofstream(outside) << "secret";
                const std::string link = folder + "/" + core::randomUuid() + ".jpg";
                std::filesystem::create_symlink(outside, link);
                return std::vector<std::string> { link };
            },
            "请重新选择照片", true },
        { "the second photo gone",
            [&] {
                // The path is well formed but its file is gone, hence the other message. The first
                // photo is good, so anything already copied for it has to disappear as well.
                const std::string gone = picked(10);
                std::filesystem::remove(gone);
                return std::vector<std::string> { picked(10), gone };
            },
            "照片缓存已清理，请重新选择", true },
        { "an empty photo", [&] { return std::vector<std::string> { picked(0) }; }, "照片缓存已清理，请重新选择",
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = prepare(c.photos());
        EXPECT_EQ(failureText(failure), c.expected);
        EXPECT_FALSE(std::filesystem::exists(upload.directory()));
        EXPECT_EQ(std::filesystem::exists(std::filesystem::path(upload.directory()).parent_path()), c.folderCreated);
    }
}

TEST_F(UploadPreparationTest, APathThatReachesTheFolderThroughAParentStepIsAccepted)
{
    const std::string photo = picked(10);
    const std::filesystem::path path(photo);
    // For /a/b/x.jpg this gives /a/b/../b/x.jpg, the same file by another spelling. Comparing the
    // unresolved text of the parent folder would wrongly refuse it.
    const std::string roundabout
        = (path.parent_path() / ".." / path.parent_path().filename() / path.filename()).string();
    EXPECT_EQ(prepare({ roundabout }), nullptr);
    EXPECT_TRUE(upload.isPrepared());
}

TEST_F(UploadPreparationTest, CancellingDuringTheCopiesDeletesTheFolder)
{
    std::vector<std::string> photos { picked(10), picked(10), picked(10) };
    auto task = scope.async(core::Dispatchers::io(), [&] {
        return upload.prepare(kRound, photos, "n", "c", [&](const EventUploadProgress& p) {
            if (p.stage == "准备／压缩第 3/3 张") {
                // The callback runs within the preparation, so the current job is the task's own.
                // Cancelling only marks that job; the preparation has to notice it, delete its
                // folder and end with Cancelled.
                core::currentJob()->cancel();
            }
        });
    });
    core::runOffMain([&] { EXPECT_THROW((void)task.await(), core::Cancelled); });
    EXPECT_FALSE(std::filesystem::exists(upload.directory()));
}

TEST_F(UploadPreparationTest, ClearingAnUploadNeverPreparedIsNoFailure)
{
    EXPECT_NO_THROW(upload.clear());
    EXPECT_FALSE(upload.isPrepared());
}

TEST(EventPhotoUploadIdsTest, OnlyFolderIdsNameFolders)
{
    testing_support::ScopedDataHome home;
    const std::string good = "a11ce000-0000-4000-8000-000000000001";
    // The id made with a parent step still has 36 characters, so a check of the length alone would
    // accept it. Upper-case hex digits are refused for the user just as a 37th character is for
    // the upload.
    for (const auto& [user, upload] :
        std::vector<std::pair<std::string, std::string>> { { good, "ABC" }, { good, "../" + good.substr(3) },
            { "A11CE000-0000-4000-8000-000000000001", good }, { good, good + "0" }, { "", good } }) {
        EXPECT_THROW(EventPhotoUpload(user, upload), core::InvalidArgument) << user << " " << upload;
    }
    EXPECT_NO_THROW(EventPhotoUpload(good, good));
}

/// Upload folders of several users under the root, with set sizes and ages.
class UploadPruningTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kMiB = 1024 * 1024;
    static constexpr std::int64_t kHour = 3'600'000;

    std::string folder(const std::string& user, std::int64_t bytes, std::int64_t ageMillis)
    {
        const std::string path = root + "/" + user + "/" + core::randomUuid();
        std::filesystem::create_directories(path);
        // Sparse: the size is told, the disk stays empty.
        std::ofstream(path + "/0.photo").close();
        std::filesystem::resize_file(path + "/0.photo", static_cast<std::uintmax_t>(bytes));
        // The age belongs to the folder, not to the photo, and has to be set last: creating a file
        // inside would move the folder's time back to now.
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::milliseconds(ageMillis));
        return path;
    }

    testing_support::ScopedDataHome home;
    // Members are initialised in the order of declaration, so the data home is in place before the
    // root is asked for.
    std::string root = eventUploadsRoot();
    const std::string alice = account::test::kAlice;
    const std::string bob = account::test::kBob;
};

TEST_F(UploadPruningTest, AgeCountsForEveryUserAndSizeOnlyForTheCurrentOne)
{
    // Counted together with aliceNewer, these 150 MiB would make 250 MiB and exceed the limit.
    // That aliceNewer survives shows that the running upload is left out of the sum.
    const std::string current = folder(alice, 150 * kMiB, 0);
    const std::string aliceOld = folder(alice, 10, 8 * 24 * kHour);
    const std::string bobOld = folder(bob, 10, 8 * 24 * kHour);
    const std::string aliceOlder = folder(alice, 100 * kMiB, 2 * kHour);
    const std::string aliceNewer = folder(alice, 100 * kMiB, kHour);
    std::vector<std::string> bobs;
    for (int i = 0; i < 5; ++i) {
        bobs.push_back(folder(bob, 50 * kMiB, kHour + i));
    }
    // Thirty days old, far older than the folders that go for their age, yet it stays because it
    // is a plain file and not an upload folder.
    std::ofstream(root + "/" + alice + "/loose-file").close();
    std::filesystem::last_write_time(root + "/" + alice + "/loose-file",
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30));

    pruneStaleUploads(root, current, alice, core::currentTimeMillis());

    EXPECT_TRUE(std::filesystem::exists(current)) << "the running upload stays, whatever its size";
    EXPECT_FALSE(std::filesystem::exists(aliceOld));
    EXPECT_FALSE(std::filesystem::exists(bobOld));
    EXPECT_FALSE(std::filesystem::exists(aliceOlder)) << "200 MiB is over 192 MiB: the older goes";
    EXPECT_TRUE(std::filesystem::exists(aliceNewer));
    for (const std::string& kept : bobs) {
        EXPECT_TRUE(std::filesystem::exists(kept)) << "another user's 250 MiB is not this one's";
    }
    EXPECT_TRUE(std::filesystem::exists(root + "/" + alice + "/loose-file"));
}

} // namespace
} // namespace account::upload::test
