#pragma once

#include <cstdint>
#include <string>

namespace osu {

/// One central-directory record of a ZIP archive, as the directory gives it.
struct ZipEntry {
    /// The file name bytes as UTF-8 (ill-formed bytes become U+FFFD).
    std::string name;
    /// Unsigned 32-bit values.
    std::int64_t compressedSize = 0;
    std::int64_t size = 0;
    std::int64_t localHeaderOffset = 0;
    /// Unsigned 16-bit values: the general-purpose bits (not interpreted here; bit 0 is
    /// encryption) and the method (0 stored, 8 deflate).
    std::int32_t flags = 0;
    std::int32_t method = 0;

    friend bool operator==(const ZipEntry&, const ZipEntry&) = default;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu
