/*
 * Turns a picked photo into an upright, size-limited JPEG in the user's private folder and returns
 * its path. Decoding and encoding finish before the disk is touched, so a photo that fails there
 * leaves no folder or file behind.
 */
#include "account/upload/EventPhotoConverter.h"

#include "account/upload/EventPhotoFiles.h"
#include "account/upload/UploadTexts.h"
#include "core/Failure.h"
#include "core/ImageNormalizer.h"
#include "core/JpegEncoder.h"
#include "core/SecureRandom.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace account::upload {

namespace {

void makePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw core::InvalidState();
    }
    struct stat info { };
    // A link or file in the folder's place is not ours to write through.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || ::chmod(path.c_str(), 0700) != 0) {
        throw core::InvalidState();
    }
}

// Writes beside the target and renames at the end, so the final path does not show a half-written
// photo. O_EXCL refuses a ".part" file that already exists.
void writeConvertedPhoto(const std::string& path, const core::Bytes& bytes)
{
    const std::string temporary = path + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw core::InvalidState();
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size()) {
        // write() may take less than asked: if 4096 of 10000 bytes go out, the next round starts
        // at 4096 with 5904 left. A result of 0 counts as failure, which keeps the loop from
        // spinning.
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        ok = wrote > 0;
        written += ok ? static_cast<std::size_t>(wrote) : 0;
    }
    // The call stands before "&& ok" so that it runs even after a failed write; with the order
    // reversed, the descriptor would stay open below.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw core::InvalidState();
    }
}

} // namespace

std::string convertEventPhoto(core::ByteView data, std::string_view userId)
{
    std::optional<core::Bytes> jpeg;
    {
        core::UprightImage upright = core::decodeUprightImage(data, EVENT_PHOTO_MAX_SIDE);
        try {
            jpeg = core::encodeJpeg(
                upright.width, upright.height, upright.pixels.get(), EVENT_PHOTO_QUALITY, EVENT_PHOTO_MAX_BYTES);
        } catch (const std::bad_alloc&) {
            throw core::InvalidState(std::string(texts::kConversionFailed));
        }
    }
    if (!jpeg || jpeg->empty()) {
        throw core::InvalidArgument(std::string(texts::kPhotoTooLarge));
    }
    const std::string folder = eventSelectedDirectory(userId);
    // mkdir() makes one level at a time, so the parent comes first: "/a/b" gives "/a".
    makePrivateFolder(folder.substr(0, folder.rfind('/')));
    makePrivateFolder(folder);
    const std::string path = folder + "/" + core::randomUuid() + ".jpg";
    writeConvertedPhoto(path, *jpeg);
    return path;
}

} // namespace account::upload
