/*
 * Decides by name which paths count as a user's picked photos, and sends each deletion through
 * those checks before anything is unlinked. isFolderId is the base: the name, directory and path
 * checks build on it, and the two delete functions and the sweep build on them. readPickedFile
 * stands apart: it takes any path and judges the file by its opened descriptor. Nothing is
 * remembered between calls.
 */
#include "account/upload/EventPhotoFiles.h"

#include "account/upload/UploadFiles.h"
#include "account/upload/UploadTexts.h"
#include "core/AppDirectories.h"
#include "core/Failure.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace account::upload {

namespace {

constexpr std::int64_t kPickedPhotoLifetimeMillis = 7LL * 24 * 60 * 60 * 1000;

bool isFolderIdChar(char c) noexcept
{
    // Neither "/" nor "." passes, so an accepted id is one plain folder name and cannot climb out
    // of its parent. "A" to "F" are refused too.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
}

} // namespace

bool isFolderId(std::string_view text) noexcept
{
    return text.size() == 36 && std::all_of(text.begin(), text.end(), isFolderIdChar);
}

bool isPickedPhotoName(std::string_view name) noexcept
{
    return name.size() == 40 && name.ends_with(".jpg") && isFolderId(name.substr(0, 36));
}

std::string eventSelectedDirectory(std::string_view userId)
{
    core::require(isFolderId(userId));
    return core::appDataDirectory() + "/event-selected/" + std::string(userId);
}

bool isPickedPhotoPath(std::string_view userId, std::string_view path)
{
    // Answering here keeps eventSelectedDirectory from throwing on a malformed id, so this check
    // answers false instead.
    if (!isFolderId(userId)) {
        return false;
    }
    const std::string folder = eventSelectedDirectory(userId) + "/";
    // The length is compared first, so substr yields exactly the 40 characters of a name: 36 for
    // the id and 4 for ".jpg".
    return path.size() == folder.size() + 40 && path.starts_with(folder)
        && isPickedPhotoName(path.substr(folder.size()));
}

core::Bytes readPickedFile(const std::string& path, std::size_t limit)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the S_ISREG test below then refuses.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw core::IoError(std::string(texts::kImageUnreadable), errno == ENOENT);
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer { fd };
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw core::IoError(std::string(texts::kImageUnreadable), false);
    }
    const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    // With a limit of 10, a 7-byte file gets 7 bytes and a 25-byte file gets 11, one past the
    // limit as the sign of excess. A file that shrinks meanwhile ends the loop early and is
    // trimmed to what was read.
    core::Bytes bytes(std::min(size, limit) + (size > limit ? 1 : 0));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (read < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw core::IoError(std::string(texts::kImageUnreadable), false);
        }
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

void deletePickedPhotos(std::string_view userId, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        if (isPickedPhotoPath(userId, path)) {
            // unlink removes a link itself, never what it points to.
            ::unlink(path.c_str());
        }
    }
}

void deleteReplacedPhotos(
    std::string_view userId, const std::vector<std::string>& previous, const std::vector<std::string>& current)
{
    std::vector<std::string> replaced;
    for (const std::string& path : previous) {
        if (std::find(current.begin(), current.end(), path) == current.end()) {
            replaced.push_back(path);
        }
    }
    deletePickedPhotos(userId, replaced);
}

std::size_t sweepPickedPhotos(
    std::string_view userId, const std::vector<std::string>& referenced, std::int64_t nowMillis)
{
    const std::string folder = eventSelectedDirectory(userId);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    std::size_t swept = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string path = folder + "/" + name;
        // is_regular_file follows links, hence the separate is_symlink test. `referenced` must
        // spell paths exactly as built here. The cutoff is 604,800,000 ms before `nowMillis`; a
        // file modified exactly then is kept.
        if (!isPickedPhotoName(name) || !entry.is_regular_file(error) || entry.is_symlink(error)
            || std::find(referenced.begin(), referenced.end(), path) != referenced.end()
            || modifiedMillisOf(path) >= nowMillis - kPickedPhotoLifetimeMillis) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) {
            ++swept;
        }
    }
    return swept;
}

} // namespace account::upload
