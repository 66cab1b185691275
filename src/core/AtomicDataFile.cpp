#include "core/AtomicDataFile.h"

#include "core/Failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

constexpr std::size_t kReadChunk = 8192;

[[noreturn]] void throwIo(const std::string& what, const std::string& path, int error)
{
    throw IoError(what + " " + path + ": " + std::strerror(error), error == ENOENT);
}

/// Closes on scope exit unless closed explicitly, so no path leaks a descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int get() const { return fd_; }

    /// Closes now and reports close's error, which can be the first sign of a failed write.
    int close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Returns 0 or the errno of the first failing step.
int writeAndSync(const std::string& path, ByteView bytes)
{
    // An interrupted earlier write may have left the sibling; it is reused and truncated.
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        return errno;
    }
    if (::ftruncate(file.get(), 0) != 0) {
        return errno;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count
            = ::pwrite(file.get(), bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(count);
    }
    // Without this a crash after the rename could leave the target empty on journalled file systems.
    if (::fsync(file.get()) != 0) {
        return errno;
    }
    return file.close();
}

void syncDirectory(const std::filesystem::path& parent)
{
    const std::string directory = parent.empty() ? std::string(".") : parent.string();
    FileDescriptor handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0) {
        throwIo("Cannot open directory", directory, errno);
    }
    // Some file systems cannot sync a directory at all; there is nothing more to make durable then.
    if (::fsync(handle.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        throwIo("Cannot sync directory", directory, errno);
    }
}

} // namespace

AtomicDataFile::AtomicDataFile(std::string path)
    : path_(std::move(path))
    , temporary_(path_ + ".new")
{
}

Bytes AtomicDataFile::read() const
{
    FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        throwIo("Cannot open", path_, errno);
    }
    Bytes content;
    std::size_t size = 0;
    for (;;) {
        content.resize(size + kReadChunk);
        const ssize_t count = ::read(file.get(), content.data() + size, kReadChunk);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwIo("Cannot read", path_, errno);
        }
        if (count == 0) {
            break;
        }
        size += static_cast<std::size_t>(count);
    }
    content.resize(size);
    return content;
}

void AtomicDataFile::write(ByteView bytes) const
{
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        std::error_code error;
        std::filesystem::create_directories(parent, error);
        if (error) {
            throw IoError("Cannot create directory " + parent.string() + ": " + error.message(), false);
        }
    }
    if (const int error = writeAndSync(temporary_, bytes); error != 0) {
        // The sibling may be a folder or already gone; removing it is best effort, the write's
        // own error is what the caller needs.
        ::unlink(temporary_.c_str());
        throwIo("Cannot write", temporary_, error);
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        throwIo("Cannot replace", path_, errno);
    }
    syncDirectory(parent);
}

} // namespace core
