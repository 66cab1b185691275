/*
 * Fixes a submission's content on disk before it is sent. prepare makes the upload folder, has
 * copyPickedPhoto vet and copy each photo in turn, and writes the manifest last, so the manifest's
 * presence marks a complete set of copies. A later prepare finds that manifest and only compares
 * it with the arguments, without touching the photos again. The ids, and the folder derived from
 * them, are set in the constructor and do not change afterwards.
 */
#include "account/upload/EventPhotoUpload.h"

#include "account/AccountError.h"
#include "account/PlatformHelpers.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/PhotoRefused.h"
#include "account/upload/UploadFiles.h"
#include "account/upload/UploadPruning.h"
#include "account/upload/UploadTexts.h"
#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace account::upload {

namespace {

constexpr std::int32_t kManifestMaxBytes = 65'536;
constexpr std::size_t kMostUploadPhotos = 6;

// Makes one level only, so callers go from the root downwards. An existing folder is accepted,
// which lets a preparation reuse what an interrupted one left.
void makeUploadFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw core::IoError(std::string(texts::kCacheNotCreated), false);
    }
    struct stat info { };
    // EEXIST also arises for a file or a link of that name; lstat does not follow links, so only a
    // real directory passes.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw core::IoError(std::string(texts::kCacheNotCreated), false);
    }
}

struct UploadFd {
    int fd;
    ~UploadFd()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Copies the picked file behind `source` (already open) to `target`, 0600, hashing what it
// writes; returns (size, digest).
std::pair<std::int64_t, std::string> copyAndHash(int source, const std::string& target)
{
    // O_TRUNC discards a partial copy left under the same name by an earlier attempt.
    UploadFd out { ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600) };
    if (out.fd < 0) {
        throw core::IoError(std::string(texts::kContentNotSaved), false);
    }
    // The extra byte reveals a file that grew past the maximum after its size was checked: filling
    // the whole buffer means too large.
    core::Bytes bytes(static_cast<std::size_t>(UPLOAD_PHOTO_MAX_BYTES) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(source, bytes.data() + filled, bytes.size() - filled);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            throw core::IoError(std::string(texts::kPhotoUnreadable), false);
        }
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    if (filled == 0 || filled > static_cast<std::size_t>(UPLOAD_PHOTO_MAX_BYTES)) {
        throw PhotoRefused(std::string(texts::kPhotoCacheCleared));
    }
    std::size_t written = 0;
    while (written < filled) {
        const ssize_t wrote = ::write(out.fd, bytes.data() + written, filled - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            throw core::IoError(std::string(texts::kContentNotSaved), false);
        }
        written += static_cast<std::size_t>(wrote);
    }
    // The copy is flushed to disk before its entry is returned, and so before any manifest can
    // name it.
    if (::fsync(out.fd) != 0) {
        throw core::IoError(std::string(texts::kContentNotSaved), false);
    }
    // The digest is taken from the same buffer that was written, so size and digest describe one
    // identical run of bytes even if the picked file changes meanwhile.
    return { static_cast<std::int64_t>(filled), core::sha256Hex(core::ByteView(bytes.data(), filled)) };
}

// Order counts: a manifest listing "a", "b" does not match photos "b", "a". A missing or non-array
// list is a broken manifest and throws, whereas a different list only answers false.
bool sameUris(const core::json::Value* uris, const std::vector<std::string>& photos)
{
    if (uris == nullptr || !uris->isArray()) {
        throw core::InvalidState();
    }
    const auto elements = uris->elements();
    if (elements.size() != photos.size()) {
        return false;
    }
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const auto text = core::json::primitiveContent(elements[i]);
        if (!text || *text != photos[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string eventUploadsRoot()
{
    return core::systemDirectory(core::kCachesDirectory) + "/qz-event-uploads";
}

EventPhotoUpload::EventPhotoUpload(std::string userId, std::string uploadId)
    : userId_(std::move(userId))
    , uploadId_(std::move(uploadId))
{
    // Both ids are checked before they become part of a path, since clear and a failed prepare
    // remove that folder recursively.
    core::require(isFolderId(userId_));
    core::require(isFolderId(uploadId_));
    directory_ = eventUploadsRoot() + "/" + userId_ + "/" + uploadId_;
}

std::string EventPhotoUpload::manifestPath() const
{
    return directory_ + "/manifest.json";
}

bool EventPhotoUpload::isPrepared() const
{
    struct stat info { };
    // Only the entry's existence is asked, not its content; any lstat failure counts as not
    // prepared.
    return ::lstat(manifestPath().c_str(), &info) == 0;
}

void EventPhotoUpload::clear() const
{
    std::error_code error;
    std::filesystem::remove_all(directory_, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw core::IoError(std::string(texts::kCacheNotPruned), false);
    }
}

core::json::Value EventPhotoUpload::prepare(const std::string& round, const std::vector<std::string>& photos,
    const std::string& note, const std::string& chart, const OnProgress& onProgress) const
{
    // The fixed content wins here: the photo count is not checked and the picked files need not
    // exist any more, as only their paths are compared.
    if (isPrepared()) {
        core::json::Value manifest
            = core::json::parse(readTextCapped(core::AtomicDataFile(manifestPath()), kManifestMaxBytes));
        core::check(manifest.isObject());
        if (requiredText(manifest, "round") != round || requiredText(manifest, "note") != note
            || requiredText(manifest, "chart") != chart || !sameUris(manifest.find("uris"), photos)) {
            throw AccountError(std::string(texts::kContentFixed), 0);
        }
        return manifest;
    }
    // Stands outside the try block, so a wrong photo count throws before any folder is made or
    // removed.
    core::require(!photos.empty() && photos.size() <= kMostUploadPhotos);
    try {
        const std::string root = eventUploadsRoot();
        makeUploadFolder(root);
        makeUploadFolder(root + "/" + userId_);
        makeUploadFolder(directory_);
        pruneStaleUploads(root, directory_, userId_, core::currentClock().wallMillis());
        core::json::Value entries = core::json::Value::array();
        for (std::size_t i = 0; i < photos.size(); ++i) {
            if (onProgress) {
                // Reported before the copy, so the stage names the photo being worked on: the
                // first of three reads "1/3".
                onProgress(EventUploadProgress {
                    texts::preparingPhotoStage(std::to_string(i + 1) + "/" + std::to_string(photos.size())), 0, 0, 0,
                    core::currentClock().monotonicMillis(), EventUploadStep::PREPARING, {} });
            }
            entries.append(copyPickedPhoto(photos[i], i));
        }
        // The original paths are stored beside the copies' entries because a later prepare
        // compares against them with sameUris.
        core::json::Value uris = core::json::Value::array();
        for (const std::string& photo : photos) {
            uris.append(core::json::Value::string(photo));
        }
        core::json::Value manifest = core::json::Value::object();
        manifest.set("round", core::json::Value::string(round));
        manifest.set("note", core::json::Value::string(note));
        manifest.set("chart", core::json::Value::string(chart));
        manifest.set("uris", std::move(uris));
        manifest.set("photos", std::move(entries));
        core::AtomicDataFile(manifestPath()).write(core::bytesOf(manifest.toText()));
        return manifest;
    } catch (...) {
        // A folder without a manifest is a preparation that never finished: it goes, even when
        // the task was cancelled.
        core::nonCancellable([this] {
            // A failure that comes once the manifest exists leaves the folder in place, since its
            // content then counts as fixed.
            if (!isPrepared()) {
                std::error_code ignored;
                std::filesystem::remove_all(directory_, ignored);
            }
        });
        throw;
    }
}

core::json::Value EventPhotoUpload::copyPickedPhoto(const std::string& path, std::size_t index) const
{
    // The cancellation point between photos; the throw leads to the cleanup in prepare.
    core::ensureActive();
    // Normalising first resolves ".." as text, so "<folder>/../x/<name>" has the parent "x" beside
    // the folder and is refused by the comparison below.
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    const std::string folder = eventSelectedDirectory(userId_);
    if (!normal.is_absolute() || normal.parent_path().string() != folder
        || !isPickedPhotoName(normal.filename().string())) {
        throw PhotoRefused(std::string(texts::kPickAgain));
    }
    // The text names the folder; the folder itself must be the real one, not a link elsewhere.
    std::error_code error;
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, error);
    if (error) {
        throw PhotoRefused(std::string(texts::kPhotoCacheCleared));
    }
    // Only the app data directory is resolved on the right side, so links above it are tolerated,
    // while a link at "event-selected" or at the user's folder makes the two paths differ.
    if (realFolder != std::filesystem::canonical(core::appDataDirectory()) / "event-selected" / userId_) {
        throw PhotoRefused(std::string(texts::kPickAgain));
    }
    UploadFd source { ::open(normal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK) };
    if (source.fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP when the last path component is a link. That
        // counts as a wrong choice; other open failures are treated as a photo no longer there.
        if (errno == ELOOP) {
            throw PhotoRefused(std::string(texts::kPickAgain));
        }
        throw PhotoRefused(std::string(texts::kPhotoCacheCleared));
    }
    struct stat info { };
    // Type and size are asked of the open descriptor, so they belong to the very file copied next,
    // even if the path is replaced in between.
    if (::fstat(source.fd, &info) != 0) {
        throw PhotoRefused(std::string(texts::kPhotoCacheCleared));
    }
    if (!S_ISREG(info.st_mode)) {
        throw PhotoRefused(std::string(texts::kPickAgain));
    }
    if (info.st_size < 1 || info.st_size > UPLOAD_PHOTO_MAX_BYTES) {
        throw PhotoRefused(std::string(texts::kPhotoCacheCleared));
    }
    // Named by position, so two equal paths in `photos` still get separate copies: "0.photo",
    // "1.photo".
    const std::string name = std::to_string(index) + ".photo";
    const auto [bytes, sha] = copyAndHash(source.fd, directory_ + "/" + name);
    core::json::Value entry = core::json::Value::object();
    entry.set("file", core::json::Value::string(name));
    entry.set("bytes", core::json::Value::number(bytes));
    entry.set("sha", core::json::Value::string(sha));
    return entry;
}

} // namespace account::upload
