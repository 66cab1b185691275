#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace account::signin {

/// What the archive keeps of one written entry until the central directory is written.
struct ZipEntry {
    /// The UTF-8 bytes of the entry name.
    core::Bytes name;
    std::int32_t size = 0;
    std::uint32_t crc = 0;
    /// Where the entry's local header starts in the file.
    std::int64_t offset = 0;

    friend bool operator==(const ZipEntry&, const ZipEntry&) = default;
};

} // namespace account::signin
