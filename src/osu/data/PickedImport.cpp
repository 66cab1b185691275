#include "osu/data/PickedImport.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/DataTexts.h"
#include "osu/data/FileDescriptor.h"
#include "osu/data/PickedBeatmaps.h"

#include "core/AppDirectories.h"
#include "core/Hex.h"
#include "core/SecureRandom.h"
#include "core/async/CurrentJob.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace osu {

namespace {

constexpr std::size_t kCopyChunk = 1 << 20;

[[noreturn]] void unreadablePick()
{
    throw BeatmapException(std::string(texts::kFileUnreadable));
}

void makePrivateFolder(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        unreadablePick();
    }
    struct stat status { };
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        unreadablePick();
    }
    if ((status.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        unreadablePick();
    }
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

PickedImport::PickedImport(std::string picked, std::string displayName, std::string folder)
    : picked_(std::move(picked))
    , displayName_(std::move(displayName))
    , folder_(std::move(folder))
{
}

PickedImport::~PickedImport()
{
    removeCopy();
}

std::string PickedImport::defaultFolder()
{
    std::string folder = core::systemDirectory(core::kCachesDirectory) + "/osu-picked";
    makePrivateFolder(folder);
    return folder;
}

void PickedImport::sweep(const std::string& folder)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name.starts_with("picked-")) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::closedir(directory);
}

std::vector<BeatmapFile> PickedImport::read()
{
    std::string path;
    {
        const std::lock_guard lock(mutex_);
        if (discarded_) {
            unreadablePick();
        }
        if (copy_.empty()) {
            copy();
        }
        path = copy_;
    }
    return readPickedFile(path, displayName_);
}

void PickedImport::copy()
{
    makePrivateFolder(folder_);
    int fd = ::open(picked_.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (fd < 0 && errno == EPERM) {
        // Only the owner may skip the access time.
        fd = ::open(picked_.c_str(), O_RDONLY | O_CLOEXEC);
    }
    const FileDescriptor from(fd);
    struct stat status { };
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        unreadablePick();
    }
    const std::string target = folder_ + "/picked-" + core::toHex(core::secureRandomBytes(12));
    FileDescriptor to(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (to.get() < 0) {
        unreadablePick();
    }
    bool copied = false;
    try {
        std::vector<std::uint8_t> buffer(kCopyChunk);
        for (;;) {
            core::ensureActive();
            const ssize_t got = ::read(from.get(), buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                break;
            }
            if (got == 0) {
                copied = true;
                break;
            }
            if (!writeAll(to.get(), buffer.data(), static_cast<std::size_t>(got))) {
                break;
            }
        }
    } catch (...) {
        to.close();
        ::unlink(target.c_str());
        throw;
    }
    if (!to.close() || !copied) {
        ::unlink(target.c_str());
        unreadablePick();
    }
    copy_ = target;
}

void PickedImport::removeCopy()
{
    const std::lock_guard lock(mutex_);
    if (!copy_.empty()) {
        ::unlink(copy_.c_str());
        copy_.clear();
    }
}

void PickedImport::discard()
{
    {
        const std::lock_guard lock(mutex_);
        discarded_ = true;
    }
    removeCopy();
}

std::string PickedImport::copyPath() const
{
    const std::lock_guard lock(mutex_);
    return copy_;
}

} // namespace osu
