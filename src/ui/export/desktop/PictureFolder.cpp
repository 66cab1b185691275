#include "ui/export/desktop/PictureFolder.h"

#include "core/Failure.h"
#include "core/SecureRandom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ui {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNames = 1000;

[[noreturn]] void fail(const std::string& what, int error)
{
    throw core::IoError(what + ": " + std::strerror(error), error == ENOENT);
}

void syncFile(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        fail("Cannot open " + file.string(), errno);
    }
    const int result = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (result != 0) {
        fail("Cannot sync " + file.string(), error);
    }
}

/// Moves `from` to `to` unless `to` exists: 0 when moved, EEXIST when taken, else the error.
[[nodiscard]] int moveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: a hard link claims the name atomically where links exist.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    // Neither (FAT, some network shares): a check before the rename is the best left.
    std::error_code error;
    if (fs::exists(to, error)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

fs::path copyIntoFolder(const fs::path& source, const fs::path& folder, const std::string& stem)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        fail("Cannot create " + folder.string(), error.value());
    }
    const fs::path part = folder / ("." + stem + "-" + core::randomUuid() + ".part");
    try {
        fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
        if (error) {
            fail("Cannot write " + part.string(), error.value());
        }
        syncFile(part);
        for (int attempt = 1; attempt <= kMaxNames; ++attempt) {
            const std::string name = attempt == 1 ? stem + ".png" : stem + "-" + std::to_string(attempt) + ".png";
            const fs::path target = folder / name;
            const int moved = moveWithoutReplacing(part, target);
            if (moved == 0) {
                return target;
            }
            if (moved != EEXIST) {
                fail("Cannot save " + target.string(), moved);
            }
        }
        fail("No free name for " + stem + " in " + folder.string(), EEXIST);
    } catch (...) {
        fs::remove(part, error);
        throw;
    }
}

} // namespace ui
