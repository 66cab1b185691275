#include "osu/data/MemoryByteSource.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/DataTexts.h"

namespace osu {

MemoryByteSource::MemoryByteSource(core::Bytes bytes)
    : bytes_(std::move(bytes))
{
}

std::int64_t MemoryByteSource::size() const
{
    return static_cast<std::int64_t>(bytes_.size());
}

core::Bytes MemoryByteSource::read(std::int64_t offset, std::int32_t length) const
{
    if (offset < 0 || length < 0 || offset > size() || length > size() - offset) {
        throw BeatmapException(std::string(texts::kFileUnreadable));
    }
    const auto begin = bytes_.begin() + offset;
    return core::Bytes(begin, begin + length);
}

} // namespace osu
