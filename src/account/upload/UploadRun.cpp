// The run of an upload after its preparation: the copies checked, the record created, the missing
// photos sent in parts and committed, and the record submitted.
#include "account/AccountError.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoUpload.h"
#include "account/upload/PhotoParts.h"
#include "account/upload/UploadFiles.h"
#include "account/upload/UploadProgressState.h"
#include "account/upload/UploadSend.h"
#include "account/upload/UploadTexts.h"
#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/PrimitiveContent.h"

#include <filesystem>
#include <memory>

namespace account::upload {

namespace {

// Accepts "0.photo" to "5.photo", one digit for each of at most six photos. The length is tested
// first, so reading name[0] is valid.
bool isPreparedPhotoName(const std::string& name)
{
    return name.size() == 7 && name[0] >= '0' && name[0] <= '5' && name.ends_with(".photo");
}

// Takes the size from the primitive's text, so a number and a string of digits both work; text
// that does not parse as an integer fails the check.
std::int64_t entryBytes(const core::json::Value& entry)
{
    const auto bytes = core::json::parseInteger(requiredText(entry, "bytes"));
    core::check(bytes.has_value());
    return *bytes;
}

// An empty JSON object, for POSTs that carry no fields but still send a body.
std::optional<core::json::Value> emptyBody()
{
    return core::json::Value::object();
}

} // namespace

// Checks every copy against its manifest entry before anything is sent. The cheap tests of name
// and size come before the hash, which reads the whole file. A mismatch in any of them ends the
// run with the same damaged-upload error.
void EventPhotoUpload::verifyPreparedPhotos(const std::vector<core::json::Value>& entries) const
{
    for (const core::json::Value& entry : entries) {
        core::ensureActive();
        const std::filesystem::path file(requiredText(entry, "file"));
        // Normalising resolves ".." before the parent is compared, so "../0.photo" ends up outside
        // the folder and is refused.
        const std::filesystem::path path = (std::filesystem::path(directory_) / file).lexically_normal();
        const std::int64_t bytes = entryBytes(entry);
        const std::string sha = requiredText(entry, "sha");
        // Joined to the folder, an absolute name would stand for itself.
        if (file.is_absolute() || path.parent_path() != std::filesystem::path(directory_)
            || !isPreparedPhotoName(path.filename().string())) {
            throw AccountError(std::string(texts::kDamagedUpload), 0);
        }
        const std::optional<std::int64_t> size = regularFileSize(path.string());
        if (!size || *size != bytes) {
            throw AccountError(std::string(texts::kDamagedUpload), 0);
        }
        // An unreadable file (IoError) and one over the size limit (InvalidArgument) are reported
        // as a damaged upload too, so the user sees one message for all of these.
        try {
            if (fileSha256Hex(path.string()) != sha) {
                throw AccountError(std::string(texts::kDamagedUpload), 0);
            }
        } catch (const core::IoError&) {
            throw AccountError(std::string(texts::kDamagedUpload), 0);
        } catch (const core::InvalidArgument&) {
            throw AccountError(std::string(texts::kDamagedUpload), 0);
        }
    }
}

void EventPhotoUpload::upload(const std::string& round, const std::vector<std::string>& photos, const std::string& note,
    const std::string& chart, const UploadRequest& request, const OnProgress& onProgress,
    const OnRemoteStart& onRemoteStart) const
{
    // Every callback goes to Main in order, so the screen's holders are written there alone.
    const auto shared = std::make_shared<const OnProgress>(onProgress);
    // The lambda shares ownership of the callback and copies each progress value, because the
    // posted task may run after this function has returned.
    const OnProgress post = [shared](const EventUploadProgress& progress) {
        if (*shared) {
            core::Dispatchers::main().post([shared, progress] { (*shared)(progress); });
        }
    };
    core::Clock& clock = core::currentClock();

    // Everything up to the remote start is local work: the manifest names the copies, and they are
    // verified before the first request. A failure here therefore leaves the service without any
    // request from this run.
    const core::json::Value manifest = prepare(round, photos, note, chart, post);
    const core::json::Value* listed = manifest.find("photos");
    core::check(listed != nullptr && listed->isArray());
    std::vector<core::json::Value> entries;
    for (const core::json::Value& entry : listed->elements()) {
        core::check(entry.isObject());
        entries.push_back(entry);
    }
    verifyPreparedPhotos(entries);
    // Posted before the first request goes out, since from then on the service may hold a record
    // even if the answer is lost.
    if (onRemoteStart) {
        core::Dispatchers::main().post(onRemoteStart);
    }
    post(EventUploadProgress {
        std::string(texts::kRegisteringStage), 0, 0, 0, clock.monotonicMillis(), EventUploadStep::REGISTERING, {} });

    std::optional<core::json::Value> record = core::json::Value::object();
    // The id is set on this side, so a retry of the POST names the same submission.
    record->set("id", core::json::Value::string(uploadId_));
    record->set("note", core::json::Value::string(note));
    record->set("chart", core::json::Value::string(chart));
    (void)sendUploadRequest(
        request, "/v1/me/events/rounds/" + core::pathSegment(round) + "/submissions", "POST", record);

    // The total covers photos the service may already hold; those are confirmed without being
    // sent, so the confirmed count can still reach it.
    std::int64_t total = 0;
    for (const core::json::Value& entry : entries) {
        total += entryBytes(entry);
    }
    UploadProgressState progress(total, clock.monotonicMillis(), post);
    const std::size_t count = entries.size();
    const std::string photosPath = "/v1/me/events/submissions/" + uploadId_ + "/photos";
    // Photos go one after another: announce by hash and size, send the parts if they are needed,
    // then commit. An exception at any step leaves the loop, so the submit below is reached only
    // when every photo is either ready or committed.
    for (std::size_t i = 0; i < count; ++i) {
        const core::json::Value& entry = entries[i];
        const std::string place = std::to_string(i + 1) + "/" + std::to_string(count);
        progress.report(clock.monotonicMillis(), texts::registeringPhotoStage(place), 0, EventUploadStep::REGISTERING);
        const std::int64_t bytes = entryBytes(entry);
        std::optional<core::json::Value> announce = core::json::Value::object();
        announce->set("sha", core::json::Value::string(requiredText(entry, "sha")));
        announce->set("bytes", core::json::Value::number(bytes));
        const core::json::Value registered = sendUploadRequest(request, photosPath, "POST", announce);
        // The service already has this content. Its bytes are confirmed but reported as 0 sent, so
        // progress moves on while the sending rate is not inflated. Parts and commit are skipped.
        if (requiredText(registered, "state") == "ready") {
            progress.confirm(bytes);
            progress.report(clock.monotonicMillis(), texts::reusedPhotoStage(place), 0, EventUploadStep::VERIFYING);
            continue;
        }
        // Encoded once as a path segment, because the id goes into the paths of both the parts and
        // the commit.
        const std::string photoId = core::pathSegment(requiredText(registered, "id"));
        // The part count is derived from the verified size, rounding up: 70,000 bytes take 3
        // parts.
        sendPhotoParts((std::filesystem::path(directory_) / requiredText(entry, "file")).string(), bytes, photoId,
            uploadPartCount(bytes), i, count, progress, request);
        // The commit follows only after sendPhotoParts has returned, which means that every part
        // was answered.
        progress.report(clock.monotonicMillis(), texts::verifyingPhotoStage(place), 0, EventUploadStep::VERIFYING);
        (void)sendUploadRequest(request, "/v1/me/events/photos/" + photoId + "/commit", "POST", emptyBody());
    }

    progress.report(clock.monotonicMillis(), std::string(texts::kSubmittingStage), 0, EventUploadStep::SUBMITTING);
    const core::json::Value submitted
        = sendUploadRequest(request, "/v1/me/events/submissions/" + uploadId_ + "/submit", "POST", emptyBody());
    const core::json::Value* status = submitted.find("status");
    const auto text = status != nullptr ? core::json::primitiveContent(*status) : std::nullopt;
    // Only these four states prove that the service has taken the submission. A missing status,
    // one that is not a primitive, or any other text counts as unconfirmed.
    if (text && (*text == "pending" || *text == "approved" || *text == "rejected" || *text == "supplement")) {
        // Local copies are deleted only after that confirmation; until then they are what a new
        // attempt would send.
        clear();
        // The service holds the photos now; the picked copies would otherwise stay for good.
        deletePickedPhotos(userId_, photos);
        return;
    }
    // Reached with the upload folder and the picked photos still in place.
    throw AccountError(std::string(texts::kSubmitUnconfirmed), 0);
}

} // namespace account::upload
