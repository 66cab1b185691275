/*
 * Streams a ZIP archive to one file descriptor in a single forward pass. Each add() emits a local
 * header, name and data and remembers a ZipEntry; finish() replays those entries as the central
 * directory. Output goes through put(), which advances offset_ even for bytes still in buffer_, so
 * recorded offsets are positions in the finished file. fd_ doubles as the state: finish() sets it
 * to -1, after which add() and finish() are refused.
 */
#include "account/signin/StoredZipWriter.h"

#include "core/Crc32.h"
#include "core/Failure.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace account::signin {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::uint32_t kVersion = 20;
// Bit 11: the names are UTF-8.
constexpr std::uint32_t kUtf8Flag = 0x0800;
// 1980-01-01, the earliest date the format holds, so archives do not depend on the clock.
constexpr std::uint32_t kDate = 0x0021;

bool holdsControl(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast and count
        // as below 0x20, so a Chinese name would be refused.
        const auto unit = static_cast<unsigned char>(c);
        return unit < 0x20 || unit == 0x7F;
    });
}

core::IoError writeFailure(const std::string& path)
{
    return core::IoError("Cannot write " + path + ": " + std::strerror(errno), false);
}

} // namespace

StoredZipWriter::StoredZipWriter(const std::string& path)
    : path_(path)
{
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw core::IoError("Cannot create " + path + ": " + std::strerror(errno), errno == ENOENT);
    }
    // An existing file keeps its mode through O_TRUNC; the archive is private whatever was there.
    if (::fchmod(fd_, 0600) != 0) {
        // Built before close(), which may overwrite errno. The close is explicit because a
        // constructor that throws never reaches the destructor.
        const core::IoError failure = writeFailure(path);
        close();
        throw failure;
    }
    buffer_.reserve(kBufferBytes);
}

StoredZipWriter::~StoredZipWriter()
{
    // Does nothing after finish(). Without it, bytes still in buffer_ are dropped and the file is
    // left with no central directory.
    close();
}

void StoredZipWriter::add(std::string_view name, core::ByteView data)
{
    // The entry flags its name as UTF-8, which readers hold it to, and a control character in a
    // name is refused by some readers and lands in a terminal by others.
    core::require(fd_ >= 0 && name.size() <= 0xFFFF && core::text::isValidUtf8(name) && !holdsControl(name)
        && data.size() <= std::numeric_limits<std::int32_t>::max());
    // Readers keep one entry per name, or refuse the archive.
    core::require(names_.insert(std::string(name)).second);
    const core::ByteView nameBytes = core::bytesOf(name);
    // Taken before the first put32(), while offset_ still points at this entry's local header. The
    // header is 30 bytes, so after a first entry with a 5-byte name and 10 bytes of data the next
    // offset is 45.
    ZipEntry entry { core::Bytes(nameBytes.begin(), nameBytes.end()), static_cast<std::int32_t>(data.size()),
        core::crc32(data), offset_ };
    put32(0x04034B50);
    put16(kVersion);
    put16(kUtf8Flag);
    // Method 0 means stored, which is why both size fields below carry the same value.
    put16(0);
    put16(0);
    put16(kDate);
    put32(entry.crc);
    put32(static_cast<std::uint32_t>(entry.size));
    put32(static_cast<std::uint32_t>(entry.size));
    put16(static_cast<std::uint32_t>(nameBytes.size()));
    put16(0);
    put(nameBytes);
    put(data);
    entries_.push_back(std::move(entry));
}

void StoredZipWriter::finish()
{
    // 0xFFFF in the 16-bit count fields marks a Zip64 archive, so 65,534 entries is the most that
    // can be written.
    core::require(fd_ >= 0 && entries_.size() < 0xFFFF);
    const std::int64_t start = offset_;
    for (const ZipEntry& entry : entries_) {
        put32(0x02014B50);
        put16(kVersion);
        put16(kVersion);
        put16(kUtf8Flag);
        put16(0);
        put16(0);
        put16(kDate);
        put32(entry.crc);
        put32(static_cast<std::uint32_t>(entry.size));
        put32(static_cast<std::uint32_t>(entry.size));
        put16(static_cast<std::uint32_t>(entry.name.size()));
        put16(0);
        put16(0);
        put16(0);
        put16(0);
        put32(0);
        put32(static_cast<std::uint32_t>(entry.offset & 0xFFFFFFFF));
        put(entry.name);
    }
    // Must be taken before the end record is put, as that moves offset_ too. One entry with a
    // 5-byte name gives 46 + 5 = 51.
    const std::int64_t size = offset_ - start;
    put32(0x06054B50);
    put16(0);
    put16(0);
    put16(static_cast<std::uint32_t>(entries_.size()));
    put16(static_cast<std::uint32_t>(entries_.size()));
    put32(static_cast<std::uint32_t>(size & 0xFFFFFFFF));
    put32(static_cast<std::uint32_t>(start & 0xFFFFFFFF));
    put16(0);
    flush();
    // fd_ is cleared before the result is tested, so the destructor does not close the descriptor
    // a second time when this throws.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        throw writeFailure(path_);
    }
}

void StoredZipWriter::put16(std::uint32_t value)
{
    const std::uint8_t bytes[2] = { static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8) };
    put(bytes);
}

void StoredZipWriter::put32(std::uint32_t value)
{
    // Low byte first, as ZIP requires: 0x04034B50 becomes 50 4B 03 04.
    const std::uint8_t bytes[4] = { static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24) };
    put(bytes);
}

void StoredZipWriter::put(core::ByteView bytes)
{
    offset_ += static_cast<std::int64_t>(bytes.size());
    // Flushing first keeps the file in order when large data bypasses the buffer. With 65,530
    // bytes held, a 10-byte piece flushes those and then starts the buffer anew.
    if (buffer_.size() + bytes.size() > kBufferBytes) {
        flush();
    }
    if (bytes.size() >= kBufferBytes) {
        // Large data goes straight to the file rather than through the buffer.
        writeAll(bytes);
        return;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void StoredZipWriter::flush()
{
    writeAll(buffer_);
    buffer_.clear();
}

void StoredZipWriter::writeAll(core::ByteView bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop resumes after those it took.
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw writeFailure(path_);
        }
        written += static_cast<std::size_t>(n);
    }
}

void StoredZipWriter::close() noexcept
{
    if (fd_ >= 0) {
        (void)::close(fd_);
        fd_ = -1;
    }
}

} // namespace account::signin
