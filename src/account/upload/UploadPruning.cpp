/*
 * Deletes old upload folders in two levels, user folders and the upload folders inside them. It
 * first collects every candidate with its age and size, then sorts them oldest first, and only
 * then deletes, so one pass can apply both the age limit and the size limit. The size limit works
 * on a running total of the given user's folders, which each deletion lowers.
 */
#include "account/upload/UploadPruning.h"

#include "account/upload/EventPhotoFiles.h"
#include "account/upload/UploadFiles.h"
#include "account/upload/UploadTexts.h"
#include "core/Failure.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace account::upload {

namespace {

struct UploadFolder {
    std::filesystem::path path;
    bool ownUser = false;
    std::int64_t modified = 0;
    std::int64_t bytes = 0;
};

// Folders named by folder ids directly in `folder`, in listing order; links are not followed.
std::vector<std::filesystem::path> idFolders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return found;
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        std::error_code kind;
        // is_directory follows links, so a link to a folder has to be ruled out separately.
        if (isFolderId(entry.path().filename().string()) && entry.is_directory(kind) && !entry.is_symlink(kind)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Counts only files directly in the folder, not those in subfolders; an entry whose size cannot be
// read adds nothing.
std::int64_t directEntryBytes(const std::filesystem::path& path)
{
    std::int64_t total = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(path, error);
    if (error) {
        return 0;
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        std::error_code sizeError;
        const std::uintmax_t size = entry.is_regular_file(sizeError) ? entry.file_size(sizeError) : 0;
        total += sizeError ? 0 : static_cast<std::int64_t>(size);
    }
    return total;
}

void removeUploadFolder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    // A folder that is already gone counts as removed.
    if (error && error != std::errc::no_such_file_or_directory) {
        throw core::IoError(std::string(texts::kCacheNotPruned), false);
    }
}

} // namespace

void pruneStaleUploads(
    const std::string& root, const std::string& keep, std::string_view userId, std::int64_t nowMillis)
{
    std::vector<UploadFolder> candidates;
    for (const std::filesystem::path& user : idFolders(root)) {
        const bool ownUser = user.filename() == userId;
        for (std::filesystem::path& upload : idFolders(user)) {
            // Paths are compared as written, not resolved, so `keep` must be spelled with the same
            // `root` in front. The kept folder's bytes stay out of the size total as well.
            if (upload == std::filesystem::path(keep)) {
                continue;
            }
            // Time and size are read before the path is moved into the candidate. An unreadable
            // time comes back as 0, which sorts the folder first.
            const std::int64_t modified = modifiedMillisOf(upload.string());
            const std::int64_t bytes = directEntryBytes(upload);
            candidates.push_back({ std::move(upload), ownUser, modified, bytes });
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const UploadFolder& a, const UploadFolder& b) { return a.modified < b.modified; });
    std::int64_t ownTotal = 0;
    for (const UploadFolder& folder : candidates) {
        ownTotal += folder.ownUser ? folder.bytes : 0;
    }
    // With own folders of 100, 80 and 60 MiB, oldest first and none stale, the total of 240
    // exceeds 192, so the first goes; the remaining 140 fit and the others stay. Stale folders are
    // removed even when the total fits.
    for (const UploadFolder& folder : candidates) {
        const bool stale = folder.modified < nowMillis - UPLOAD_FOLDER_LIFETIME_MILLIS;
        const bool over = folder.ownUser && ownTotal > UPLOAD_FOLDERS_MAX_BYTES;
        if (!stale && !over) {
            continue;
        }
        removeUploadFolder(folder.path);
        ownTotal -= folder.ownUser ? folder.bytes : 0;
    }
}

} // namespace account::upload
