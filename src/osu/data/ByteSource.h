#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace osu {

/// Random-access bytes of one file, read in ranges so an archive is never held whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    /// The total length in bytes.
    [[nodiscard]] virtual std::int64_t size() const = 0;

    /// Exactly `length` bytes from `offset` (none for a length of 0). A range outside the source or
    /// a failed read throws; the source decides its failure (a picked file: BeatmapException).
    [[nodiscard]] virtual core::Bytes read(std::int64_t offset, std::int32_t length) const = 0;
};

} // namespace osu
