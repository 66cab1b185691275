#include "core/Crc32.h"

#include <zlib.h>

namespace core {

std::uint32_t crc32(ByteView bytes, std::uint32_t crc)
{
    // zlib answers 0 for a null buffer, which would drop the running value of an empty piece.
    if (bytes.empty()) {
        return crc;
    }
    return static_cast<std::uint32_t>(::crc32_z(crc, bytes.data(), bytes.size()));
}

} // namespace core
