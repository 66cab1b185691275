// The photo form of the current round against the fake service's uploads: its drafts, the upload
// run with its failure and retry, the cancel of an unfinished upload and the withdrawal.
#include "PanelFixture.h"

#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoUpload.h"

#include "core/SecureRandom.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

namespace account::events::test {
namespace {

// Has to match the id inside kRoundDocument, because the draft keys are built from it.
constexpr const char* kRoundId = "round-1";
// An active participant with a running round, which is what makes the panel offer the photo form.
const std::string kRoundDocument = R"({"participant":{"qq":"10001","status":"active","player":"","button":4},)"
                                   R"("current_round":{"id":"round-1","button":4,"route":"score"},"rounds":[]})";

// The length of 36 and the dash at index 8 are required on top of isFolderId, so that a short id
// it might accept does not pass as a drawn UUID.
bool isLowerUuid(const std::string& text)
{
    return upload::isFolderId(text) && text.size() == 36 && text[8] == '-';
}

// Adds the fake's upload service, photos on disk and stored drafts to the panel fixture. Drafts
// are read while the form opens, so a test stores them before openForm.
class PhotoFormFixture : public PanelFixture {
protected:
    /// Opens the panel on event "ev-a" whose current round takes photos, once its form is read.
    EventsPanel& openForm()
    {
        // Hands over the upload script, so changes to its intercept or submit status belong before
        // this call.
        fake.serveEventUploads(uploads);
        FakeAccountService::EventsScript script;
        script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
            return pageOf({ itemOf("ev-a") });
        };
        script.documents["ev-a"] = kRoundDocument;
        fake.serveEvents(script);
        EventsPanel& events = open();
        // photoReady tells that the drafts have been read. Checks made earlier would see a form
        // that is still empty.
        EXPECT_TRUE(loop.runUntil([&] { return events.state().photoReady && !events.state().loading; }));
        return events;
    }

    /// A picked photo of `bytes` random bytes in Alice's folder, as the picker leaves one.
    std::string picked(std::size_t bytes)
    {
        const std::string folder = upload::eventSelectedDirectory(account::test::kAlice);
        std::filesystem::create_directories(folder);
        // A random name keeps the photos of one test apart.
        const std::string path = folder + "/" + core::randomUuid() + ".jpg";
        const core::Bytes content = core::secureRandomBytes(bytes);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(bytes));
        return path;
    }

    // The part shared by the form's draft keys, made by the same function the code under test
    // offers, so the tests do not repeat its layout.
    [[nodiscard]] std::string prefix() const
    {
        return EventDrafts::photoPrefix(account::test::kAlice, "ev-a", kRoundId);
    }

    // Writes the keys directly instead of through the panel, which allows values the form would
    // not produce itself, such as a foreign path or a malformed id.
    void storeDraft(const std::string& uris, const std::string& id)
    {
        NativePreferences::open(EventDrafts::FILE_NAME)
            .edit()
            .putString(prefix() + ":uris", uris)
            .putString(prefix() + ":id", id)
            .putString(prefix() + ":chart", "曲目 A")
            .commitOrFail();
    }

    /// Pumps Main until the action ended, moving the clock over the upload's retry waits.
    bool finished()
    {
        // Each round pumps for at most 50 ms and then moves the test clock by 800 ms, which lets
        // waiting retries fall due. After 200 rounds, or 160 s on that clock, it gives up and
        // returns false.
        for (int round = 0; round < 200; ++round) {
            if (loop.runUntil(
                    [&] { return !panel->state().busy && !panel->state().loading; }, std::chrono::milliseconds(50))) {
                return true;
            }
            loop.advanceBy(800);
        }
        return false;
    }

    FakeAccountService::EventUploadScript uploads;
};

// Stored drafts are filtered on reading. Paths outside the user's own folder are dropped, at most
// six photos are kept, and an id that is no folder id is replaced by a drawn one.
TEST_F(PhotoFormFixture, DraftsGiveBackOnlyTheUsersOwnPhotosAndAFolderId)
{
    std::vector<std::string> own;
    std::string stored;
    for (int i = 0; i < 8; ++i) {
        own.push_back(picked(10));
        // Joined with CR LF here and with a bare LF after the foreign path, so both line ends have
        // to be understood.
        stored += (i == 0 ? "" : "\r\n") + own.back();
    }
    // A well-formed path in another user's folder; only its owner sets it apart from the accepted
    // ones.
    const std::string foreign
        = upload::eventSelectedDirectory("b0b00000-0000-4000-8000-000000000002") + "/" + core::randomUuid() + ".jpg";
    storeDraft(foreign + "\n" + stored, "ABC");
    EventsPanel& events = openForm();
    // The foreign path comes first but takes none of the six places: the result is own photos 0 to
    // 5, and the last two are cut off.
    EXPECT_EQ(events.state().photoUris, std::vector<std::string>(own.begin(), own.begin() + 6));
    EXPECT_EQ(events.state().photoChart, "曲目 A");
    EXPECT_NE(events.state().uploadId, "ABC");
    EXPECT_TRUE(isLowerUuid(events.state().uploadId)) << events.state().uploadId;
    // The drawn id is what the drafts keep after the pause.
    loop.advanceBy(PanelContext::DRAFT_DELAY_MILLIS);
    ASSERT_TRUE(loop.runUntil(
        [&] { return EventDrafts().readPhotos(prefix()).uploadId == std::optional(events.state().uploadId); }));
}

// The limits count UTF-16 units, and a cut never keeps half a surrogate pair.
TEST_F(PhotoFormFixture, FieldsAreCutWithoutSplittingAPairAndLockedWhilePrepared)
{
    EventsPanel& events = openForm();
    const std::string pair = "\xF0\x9F\x98\x80"; // one code point, two UTF-16 units
    const struct {
        bool chart;
        std::size_t limit;
    } fields[] = { { true, 200 }, { false, 2000 } };
    for (const auto& field : fields) {
        // For the limit of 200 this is 199 letters, a pair filling units 200 and 201, and one more
        // letter. Cutting at 200 would split the pair, so it is dropped whole and 199 letters
        // remain.
        const std::string text = std::string(field.limit - 1, 'a') + pair + "b";
        field.chart ? events.setPhotoChart(text) : events.setPhotoNote(text);
        const std::string& kept = field.chart ? events.state().photoChart : events.state().photoNote;
        EXPECT_EQ(kept, std::string(field.limit - 1, 'a')) << field.limit;
    }
}

// Follows a successful upload to its end: the service holds the record as pending, the picked
// files are gone, and the form is empty under a new id.
TEST_F(PhotoFormFixture, ASubmissionSendsThePhotosAndStartsAFreshForm)
{
    const std::vector<std::string> photos { picked(40'000), picked(70'000), picked(32'769) };
    storeDraft(photos[0] + "\n" + photos[1] + "\n" + photos[2], core::randomUuid());
    EventsPanel& events = openForm();
    // A copy, because the finished upload replaces the id in the state.
    const std::string id = events.state().uploadId;
    events.submitPhotos();
    // Checked before Main is pumped: the form must show as busy with its first stage as soon as
    // submitPhotos returns.
    EXPECT_TRUE(events.state().busy);
    ASSERT_TRUE(events.state().uploadProgress.has_value());
    EXPECT_EQ(events.state().uploadProgress->stage, "检查本次上传内容");
    ASSERT_TRUE(finished());
    const auto held = fake.eventSubmissions();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().id, id);
    EXPECT_EQ(held.front().status, "pending");
    EXPECT_EQ(held.front().chart, "曲目 A");
    EXPECT_EQ(held.front().photos.size(), 3u);
    EXPECT_EQ(events.state().noticeText, SUBMITTED_NOTICE);
    EXPECT_FALSE(events.state().errorText.has_value());
    EXPECT_NE(events.state().uploadId, id);
    EXPECT_TRUE(events.state().photoUris.empty());
    EXPECT_TRUE(events.state().photoChart.empty());
    EXPECT_FALSE(events.state().uploadPrepared);
    for (const std::string& path : photos) {
        EXPECT_FALSE(std::filesystem::exists(path)) << "a picked photo stayed after the upload";
    }
    // The reloaded detail lists it under the upload fake's record.
    const auto listed = objectsIn(&*events.state().detail, "submissions");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(jsonText(listed.front(), "id"), id);
    // The old id must leave the drafts too, otherwise a reopened form would take up the finished
    // upload again.
    EXPECT_FALSE(EventDrafts().readPhotos(prefix()).uploadId == std::optional(id));
}

// The first run stops at the second photo. The upload then counts as prepared, which locks the
// fields, and the retry continues under the same id without sending the first photo again.
TEST_F(PhotoFormFixture, AFailedPartLocksTheFormAndTheRetrySkipsTheCommittedPhoto)
{
    std::atomic<int> refused { 0 };
    std::atomic<int> photoPuts { 0 };
    std::string firstPhoto;
    std::mutex guard;
    uploads.intercept = [&](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
        if (request.method != "PUT") {
            return std::nullopt;
        }
        std::lock_guard lock(guard);
        // The path before "/parts/" identifies the photo, so all parts of one photo share this
        // value. The first one seen is taken as the first photo.
        const std::string photo = request.path.substr(0, request.path.find("/parts/"));
        if (firstPhoto.empty()) {
            firstPhoto = photo;
        }
        if (photo == firstPhoto) {
            ++photoPuts;
            return std::nullopt;
        }
        // The second photo's first part is refused once, as a conflict no retry mends.
        if (refused++ == 0) {
            return testing_support::jsonReply(409, R"({"detail":"分片冲突"})");
        }
        return std::nullopt;
    };
    const std::vector<std::string> photos { picked(40'000), picked(20'000) };
    storeDraft(photos[0] + "\n" + photos[1], core::randomUuid());
    EventsPanel& events = openForm();
    const std::string id = events.state().uploadId;
    events.submitPhotos();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(events.state().uploadPrepared);
    ASSERT_TRUE(events.state().uploadError.has_value());
    EXPECT_NE(events.state().uploadError->find("分片冲突"), std::string::npos) << *events.state().uploadError;
    EXPECT_FALSE(events.state().uploadProgress.has_value()) << "the stopped run's stage reads as running";
    EXPECT_EQ(events.state().errorText, "分片冲突");
    EXPECT_EQ(events.state().uploadId, id);
    // The 40,000 bytes of the first photo go out in two parts. The same total after the retry
    // proves that none of them was repeated.
    EXPECT_EQ(photoPuts.load(), 2);
    // Locked: neither field takes an edit.
    events.setPhotoChart("别的");
    // A prepared upload has fixed content, so an edit must be ignored rather than shown and then
    // not sent.
    EXPECT_EQ(events.state().photoChart, "曲目 A");

    events.submitPhotos();
    ASSERT_TRUE(finished());
    EXPECT_EQ(events.state().noticeText, SUBMITTED_NOTICE);
    EXPECT_EQ(photoPuts.load(), 2) << "the committed photo was sent again";
    ASSERT_EQ(fake.eventSubmissions().size(), 1u);
    EXPECT_EQ(fake.eventSubmissions().front().status, "pending");
    EXPECT_NE(events.state().uploadId, id);
}

// What happened to the picked photo between the pick and the submit. A case a fixture, so that no
// draft write of an earlier case's panel lands over the draft a later one stores.
struct SpoiledPhoto {
    // Becomes the suffix of the test's name, for which gtest accepts only letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything and receive
    // the data home as an argument.
    void (*spoil)(const std::string& photo, const std::filesystem::path& home);
    // The exact message expected in both uploadError and errorText.
    const char* text;
};

class RefusedPhotos : public PhotoFormFixture, public ::testing::WithParamInterface<SpoiledPhoto> { };

// A photo refused before the upload is prepared leaves the form unlocked, so the user can choose
// another one. Such a refusal is an expected outcome and must not reach the failure reporter.
TEST_P(RefusedPhotos, APhotoTheUploadRefusesShowsItsOwnTextAndTheFormStaysOpen)
{
    const SpoiledPhoto& c = GetParam();
    const std::string photo = picked(10);
    storeDraft(photo, core::randomUuid());
    EventsPanel& events = openForm();
    ASSERT_EQ(events.state().photoUris, std::vector<std::string> { photo });
    // The photo is spoiled only after the form has taken it from the draft. Done earlier, the
    // reading of the draft could already have dropped it and the upload's own check would not be
    // reached.
    c.spoil(photo, home.root());
    events.submitPhotos();
    ASSERT_TRUE(finished());
    EXPECT_EQ(events.state().uploadError, c.text);
    EXPECT_EQ(events.state().errorText, c.text);
    EXPECT_FALSE(events.state().uploadPrepared);
    EXPECT_FALSE(events.state().uploadProgress.has_value());
    EXPECT_FALSE(events.state().photoLocked());
    EXPECT_EQ(reported, 0) << "an expected refusal was reported as an unexpected failure";
    EXPECT_TRUE(fake.eventSubmissions().empty());
}

INSTANTIATE_TEST_SUITE_P(Spoiled, RefusedPhotos,
    ::testing::Values(
        SpoiledPhoto { "ClearedAway",
            [](const std::string& photo, const std::filesystem::path&) { std::filesystem::remove(photo); },
            "照片缓存已清理，请重新选择" },
        SpoiledPhoto { "ALinkTookItsPlace",
            [](const std::string& photo, const std::filesystem::path& home) {
                // The link's target exists and is readable, so a check that follows links would
                // accept it. The refusal has to come from looking at the link itself.
                const std::string outside = (home / "elsewhere.jpg").string();
                std::ofstream(outside) << "not a picked photo";
                // The photo has to go first, as create_symlink fails if the path is already taken.
                std::filesystem::remove(photo);
                std::filesystem::create_symlink(outside, photo);
            },
            "请重新选择照片" }),
    [](const ::testing::TestParamInfo<SpoiledPhoto>& info) { return std::string(info.param.name); });

/// A chooser that answers with a file that is gone as soon as it is shown.
class ChoosingPhotoSource final : public upload::EventPhotoSource {
public:
    // Answers before it returns, so the panel receives the result while its own pickPhotos call is
    // still running.
    void choose(Done done) override
    {
        ++opened;
        done(Outcome::Chosen, { "/gone/score.png" });
    }

    int opened = 0;
};

class UnreadablePhotoDrafts : public PhotoFormFixture, public ::testing::WithParamInterface<const char*> { };

// A draft file that cannot be used must not block the form: it still gets a drawn id, stays
// unlocked and opens the chooser.
TEST_P(UnreadablePhotoDrafts, StillGiveTheFormAWorkingPicker)
{
    const std::string path = NativePreferences::open(EventDrafts::FILE_NAME).path();
    // The folder may not exist yet in a fresh data home, and ofstream does not create folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << GetParam();
    ChoosingPhotoSource chooser;
    // open() passes this pointer on to the panel, so it has to be set before openForm.
    photoSource = &chooser;
    EventsPanel& events = openForm();
    EXPECT_TRUE(isLowerUuid(events.state().uploadId)) << events.state().uploadId;
    EXPECT_FALSE(events.state().photoLocked());
    events.pickPhotos();
    EXPECT_EQ(chooser.opened, 1) << "the add-photo tile did nothing";
    // The pick's run ends in the form, which shows why the file could not be taken.
    EXPECT_TRUE(loop.runUntil([&] { return events.state().uploadError.has_value(); }));
}

// The first content is valid JSON whose value under a ":uris" key has the wrong type, the second
// cannot be parsed at all. They cover a failure on one key and one on the whole file.
INSTANTIATE_TEST_SUITE_P(Drafts, UnreadablePhotoDrafts,
    ::testing::Values(
        R"({"a11ce000-0000-4000-8000-000000000001:ev-a:round-1:photos:uris":{"not":"text"}})", "not json at all"),
    [](const ::testing::TestParamInfo<const char*>& param) {
        return param.index == 0 ? "KeyHoldingAnObject" : "NotJson";
    });

// Cancelling removes the record from the service and the prepared folder from disk, but the form
// keeps its photos and text. The new id keeps the next attempt apart from the cancelled one.
TEST_F(PhotoFormFixture, CancellingAnUnfinishedUploadKeepsTheTextsUnderANewId)
{
    // The inner quotes belong to the value, which makes it a JSON string. A submit answered with
    // "uploading" does not confirm the submission, so the run ends in an error that asks for a
    // retry.
    uploads.submitStatus = std::string("\"uploading\"");
    const std::vector<std::string> photos { picked(1'000) };
    storeDraft(photos[0], core::randomUuid());
    EventsPanel& events = openForm();
    const std::string id = events.state().uploadId;
    events.submitPhotos();
    ASSERT_TRUE(finished());
    ASSERT_TRUE(events.state().uploadError.has_value());
    EXPECT_NE(events.state().uploadError->find("请重试原记录"), std::string::npos) << *events.state().uploadError;
    EXPECT_EQ(events.state().errorText, "提交结果未确认，请重试原记录");
    // The prepared folder must outlive the unconfirmed result, as the retry needs its content.
    ASSERT_TRUE(events.state().uploadPrepared);
    EXPECT_TRUE(upload::EventPhotoUpload(account::test::kAlice, id).isPrepared()) << "the folder went";
    // The listed record is still uploading: the form stays as it is.
    EXPECT_EQ(events.state().uploadId, id);

    events.cancelUpload();
    ASSERT_TRUE(finished());
    EXPECT_EQ(count("DELETE", "/v1/me/events/submissions/" + id), 1u);
    EXPECT_FALSE(events.state().uploadPrepared);
    EXPECT_FALSE(events.state().uploadError.has_value());
    EXPECT_FALSE(events.state().uploadProgress.has_value());
    EXPECT_NE(events.state().uploadId, id);
    // The picked files are still listed, unlike after a successful upload, which empties the list.
    EXPECT_EQ(events.state().photoUris, photos);
    EXPECT_EQ(events.state().photoChart, "曲目 A");
    EXPECT_FALSE(upload::EventPhotoUpload(account::test::kAlice, id).isPrepared());
    EXPECT_TRUE(fake.eventSubmissions().empty());
}

// Withdrawing by id the record that the form itself is uploading also has to release the form.
// Unlike cancelUpload, it keeps the upload id.
TEST_F(PhotoFormFixture, WithdrawingTheFormsOwnUnfinishedRecordUnlocksTheForm)
{
    uploads.submitStatus = std::string("\"uploading\"");
    storeDraft(picked(1'000), core::randomUuid());
    EventsPanel& events = openForm();
    const std::string id = events.state().uploadId;
    events.submitPhotos();
    ASSERT_TRUE(finished());
    ASSERT_TRUE(events.state().uploadPrepared);
    events.withdrawSubmission(id);
    ASSERT_TRUE(finished());
    EXPECT_EQ(count("DELETE", "/v1/me/events/submissions/" + id), 1u);
    EXPECT_FALSE(upload::EventPhotoUpload(account::test::kAlice, id).isPrepared());
    // No folder, no fixed content: the form takes edits again, under the same id.
    EXPECT_FALSE(events.state().uploadPrepared);
    EXPECT_FALSE(events.state().uploadError.has_value());
    EXPECT_FALSE(events.state().uploadProgress.has_value());
    EXPECT_EQ(events.state().uploadId, id);
    // An actual edit shows that the lock is gone, beyond the flags checked above.
    events.setPhotoChart("改过");
    EXPECT_EQ(events.state().photoChart, "改过");
}

// If the service lists the form's own id as pending, the upload has already succeeded and the form
// starts afresh. While the record is still uploading, the id and photo stay for a retry.
TEST_F(PhotoFormFixture, AListedSubmissionInReviewEmptiesTheFormAndAnUploadingOneDoesNot)
{
    const struct {
        const char* status;
        bool reset;
    } cases[] = { { "pending", true }, { "uploading", false } };
    for (const auto& row : cases) {
        const std::string id = core::randomUuid();
        FakeAccountService::EventSubmission held;
        held.id = id;
        held.owner = account::test::kAlice;
        held.round = kRoundId;
        held.status = row.status;
        fake.addEventSubmission(held);
        // The draft carries the id of the listed record, which is what links the two. The record
        // left over from the first case has another id and does not affect the second.
        storeDraft(picked(10), id);
        EventsPanel& events = openForm();
        ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value(); }));
        EXPECT_EQ(events.state().uploadId != id, row.reset) << row.status;
        EXPECT_EQ(events.state().photoUris.empty(), row.reset) << row.status;
        // Ends this panel before the next case stores its draft, so that no late draft write can
        // replace it.
        panel.reset();
    }
}

// A listed submission can be withdrawn although the form holds a different id, and its local
// folder goes with it. An id of the wrong form is refused before a request or a path is made from
// it.
TEST_F(PhotoFormFixture, WithdrawingAListedUploadRemovesItsFolderAndABadIdSendsNothing)
{
    const std::string id = core::randomUuid();
    FakeAccountService::EventSubmission held;
    held.id = id;
    held.owner = account::test::kAlice;
    held.round = kRoundId;
    fake.addEventSubmission(held);
    const upload::EventPhotoUpload local(account::test::kAlice, id);
    // Creates the folder by hand in place of a prepared upload, so that its removal can be
    // observed.
    std::filesystem::create_directories(local.directory());
    EventsPanel& events = openForm();

    events.withdrawSubmission("../x");
    ASSERT_TRUE(finished());
    EXPECT_EQ(fake.requestsTo("DELETE", "/v1/me/events/submissions/../x").size(), 0u);
    EXPECT_EQ(events.state().errorText, GENERAL_FAILURE);

    events.withdrawSubmission(id);
    ASSERT_TRUE(finished());
    EXPECT_EQ(count("DELETE", "/v1/me/events/submissions/" + id), 1u);
    // The successful withdrawal also clears the error left by the refused id.
    EXPECT_FALSE(events.state().errorText.has_value());
    EXPECT_FALSE(std::filesystem::exists(local.directory()));
    EXPECT_TRUE(objectsIn(&*events.state().detail, "submissions").empty());
}

} // namespace
} // namespace account::events::test
