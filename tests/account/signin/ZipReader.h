#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace account::signin::test {

/// One entry as an archive reader sees it, read from the central directory and its local header.
struct ReadEntry {
    std::string name;
    std::vector<std::uint8_t> data;
    std::uint32_t crc = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t offset = 0;
};

/// A whole archive as read back; `error` says what did not hold, empty when it all did.
struct ReadArchive {
    std::vector<ReadEntry> entries;
    std::uint32_t directoryOffset = 0;
    std::uint32_t directorySize = 0;
    std::string error;
};

/// Reads a ZIP file from the end record inwards, the way archive tools do, and checks each
/// entry's local header against its directory record and its CRC (zlib's own) against its data.
[[nodiscard]] ReadArchive readZip(const std::string& path);

} // namespace account::signin::test
