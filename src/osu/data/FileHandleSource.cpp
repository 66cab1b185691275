#include "osu/data/FileHandleSource.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/DataTexts.h"

#include <cerrno>
#include <unistd.h>

namespace osu {

namespace {

[[noreturn]] void unreadable()
{
    throw BeatmapException(std::string(texts::kFileUnreadable));
}

} // namespace

FileHandleSource::FileHandleSource(int descriptor, std::int64_t size)
    : descriptor_(descriptor)
    , size_(size)
{
}

core::Bytes FileHandleSource::read(std::int64_t offset, std::int32_t length) const
{
    if (offset < 0 || length < 0 || offset > size_ - length) {
        unreadable();
    }
    if (length == 0) {
        return {};
    }
    core::Bytes bytes(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, bytes.size() - done,
            static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            unreadable();
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace osu
