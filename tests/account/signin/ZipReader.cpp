#include "ZipReader.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace account::signin::test {

namespace {

std::uint32_t le(const std::vector<std::uint8_t>& file, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | file.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

} // namespace

ReadArchive readZip(const std::string& path)
{
    ReadArchive archive;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 22) {
        archive.error = "too short";
        return archive;
    }
    const std::size_t end = file.size() - 22;
    if (le(file, end, 4) != 0x06054B50 || le(file, end + 20, 2) != 0) {
        archive.error = "no end record without comment at the end";
        return archive;
    }
    const std::uint32_t count = le(file, end + 10, 2);
    archive.directorySize = le(file, end + 12, 4);
    archive.directoryOffset = le(file, end + 16, 4);
    if (le(file, end + 8, 2) != count || archive.directoryOffset + archive.directorySize != end) {
        archive.error = "end record does not match the directory";
        return archive;
    }
    std::size_t at = archive.directoryOffset;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (le(file, at, 4) != 0x02014B50) {
            archive.error = "bad directory signature";
            return archive;
        }
        ReadEntry entry;
        entry.flags = static_cast<std::uint16_t>(le(file, at + 8, 2));
        entry.method = static_cast<std::uint16_t>(le(file, at + 10, 2));
        entry.time = static_cast<std::uint16_t>(le(file, at + 12, 2));
        entry.date = static_cast<std::uint16_t>(le(file, at + 14, 2));
        entry.crc = le(file, at + 16, 4);
        const std::uint32_t size = le(file, at + 20, 4);
        const std::uint32_t nameLength = le(file, at + 28, 2);
        entry.offset = le(file, at + 42, 4);
        entry.name.assign(
            file.begin() + static_cast<long>(at + 46), file.begin() + static_cast<long>(at + 46 + nameLength));
        if (le(file, at + 24, 4) != size || le(file, at + 30, 2) != 0 || le(file, at + 32, 2) != 0) {
            archive.error = "directory record of " + entry.name + " is not plain";
            return archive;
        }
        const std::size_t local = entry.offset;
        if (le(file, local, 4) != 0x04034B50 || le(file, local + 14, 4) != entry.crc || le(file, local + 18, 4) != size
            || le(file, local + 26, 2) != nameLength || le(file, local + 28, 2) != 0
            || le(file, local + 6, 2) != entry.flags) {
            archive.error = "local header of " + entry.name + " differs";
            return archive;
        }
        const std::size_t data = local + 30 + nameLength;
        entry.data.assign(file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + size));
        if (::crc32(0L, entry.data.data(), static_cast<uInt>(entry.data.size())) != entry.crc) {
            archive.error = "CRC of " + entry.name + " does not match";
            return archive;
        }
        archive.entries.push_back(std::move(entry));
        at += 46 + nameLength;
    }
    return archive;
}

} // namespace account::signin::test
