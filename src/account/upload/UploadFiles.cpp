/*
 * Reads required text out of JSON and inspects files by path: their digest, modification time and
 * size. None of the file functions follows a link in the last path component. The digest throws on
 * failure, while the time and size lookups tell it through their return value.
 */
#include "account/upload/UploadFiles.h"

#include "account/upload/UploadTexts.h"

#include "core/Digest.h"
#include "core/Failure.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace account::upload {

std::string requiredText(const core::json::Value& object, std::string_view key)
{
    // A value that is not an object is treated like a missing key, so both end in the same failed
    // check.
    const core::json::Value* value = object.isObject() ? object.find(key) : nullptr;
    const auto content = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    core::check(content.has_value());
    return std::string(*content);
}

std::string fileSha256Hex(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; the regular-file test
    // below then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw core::IoError(std::string(texts::kContentUnreadable), errno == ENOENT);
    }
    struct UploadFd {
        int fd;
        ~UploadFd() { ::close(fd); }
    } closer { fd };
    struct stat info { };
    // Asks the open descriptor rather than the path, so the answer concerns the very file that is
    // read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw core::IoError(std::string(texts::kContentUnreadable), false);
    }
    core::require(info.st_size <= UPLOAD_PHOTO_MAX_BYTES);
    // One more byte than the size told, so a file that grew meanwhile is still seen whole.
    core::Bytes bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (true) {
        // For an unchanged file the spare byte leaves room for the read that returns 0. A file
        // told as 100 bytes starts with a buffer of 101 and, if it grew, goes on with 202. The
        // buffer stops at one byte over the limit, and filling that byte proves the file too
        // large.
        if (filled == bytes.size()) {
            core::require(bytes.size() <= static_cast<std::size_t>(UPLOAD_PHOTO_MAX_BYTES));
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, UPLOAD_PHOTO_MAX_BYTES + 1));
        }
        const ssize_t read = ::read(fd, bytes.data() + filled, std::min<std::size_t>(8192, bytes.size() - filled));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            throw core::IoError(std::string(texts::kContentUnreadable), false);
        }
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    core::require(filled <= static_cast<std::size_t>(UPLOAD_PHOTO_MAX_BYTES));
    return core::sha256Hex(core::ByteView(bytes.data(), filled));
}

std::int64_t modifiedMillisOf(const std::string& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0) {
        return 0;
    }
    // 12 s and 345,678,901 ns give 12,345.
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

std::optional<std::int64_t> regularFileSize(const std::string& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_size);
}

} // namespace account::upload
