#include "osu/data/ZipReader.h"

#include "osu/data/ByteSource.h"

#include "core/CompressionFailure.h"
#include "core/Inflater.h"
#include "core/record/TextForm.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace osu {

namespace {

constexpr std::int64_t kEndRecordSize = 22;
constexpr std::int64_t kLongestTail = kEndRecordSize + 65'535;
constexpr std::int64_t kDirectoryRecordSize = 46;
constexpr std::int64_t kLocalHeaderSize = 30;

std::uint32_t le16(const core::Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t le32(const core::Bytes& bytes, std::size_t at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

bool signatureAt(const core::Bytes& bytes, std::size_t at, std::uint8_t third, std::uint8_t fourth)
{
    return bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == third && bytes[at + 3] == fourth;
}

/// The longest raw deflate stream a well-made encoder writes for `size` bytes (zlib's bound, with
/// room to spare): anything longer is refused before it is read.
std::int64_t deflateBound(std::int64_t size)
{
    return size + (size >> 12) + (size >> 14) + (size >> 25) + 64;
}

std::optional<core::Bytes> inflateEntry(const core::Bytes& compressed, std::int64_t size)
{
    core::Bytes output;
    output.reserve(static_cast<std::size_t>(size));
    try {
        core::Inflater inflater(core::CompressionFormat::Raw, static_cast<std::uint64_t>(size));
        inflater.write(
            compressed, [&output](core::ByteView piece) { output.insert(output.end(), piece.begin(), piece.end()); });
        if (!inflater.ended() || inflater.totalOutput() != static_cast<std::uint64_t>(size)) {
            return std::nullopt;
        }
    } catch (const core::CorruptData&) {
        return std::nullopt;
    } catch (const core::OutputLimitExceeded&) {
        return std::nullopt;
    }
    return output;
}

} // namespace

std::string ZipEntry::toString() const
{
    return core::TextForm("ZipEntry")
        .field("name", name)
        .field("compressedSize", compressedSize)
        .field("size", size)
        .field("localHeaderOffset", localHeaderOffset)
        .field("flags", flags)
        .field("method", method)
        .str();
}

std::optional<std::vector<ZipEntry>> readZipEntries(const ByteSource& source, bool strict)
{
    const std::int64_t size = source.size();
    const std::int64_t tailLength = std::min(size, kLongestTail);
    if (tailLength < kEndRecordSize) {
        return std::nullopt;
    }
    const core::Bytes tail = source.read(size - tailLength, static_cast<std::int32_t>(tailLength));
    std::optional<std::size_t> found;
    for (std::int64_t at = tailLength - kEndRecordSize; at >= 0; --at) {
        if (signatureAt(tail, static_cast<std::size_t>(at), 5, 6)) {
            found = static_cast<std::size_t>(at);
            break;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    const std::size_t end = *found;
    const std::uint32_t total = le16(tail, end + 10);
    const std::int64_t directorySize = le32(tail, end + 12);
    const std::int64_t directoryOffset = le32(tail, end + 16);
    if (total == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF
        || directorySize > kMaxZipDirectoryBytes || directoryOffset + directorySize > size) {
        return std::nullopt;
    }
    if (strict) {
        const std::int64_t recordInFile = size - tailLength + static_cast<std::int64_t>(end);
        if (le16(tail, end + 4) != 0 || le16(tail, end + 6) != 0 || le16(tail, end + 8) != total
            || static_cast<std::int64_t>(end) + kEndRecordSize + le16(tail, end + 20) != tailLength
            || recordInFile < directoryOffset + directorySize) {
            return std::nullopt;
        }
    }
    const core::Bytes directory = source.read(directoryOffset, static_cast<std::int32_t>(directorySize));
    std::vector<ZipEntry> entries;
    std::int64_t position = 0;
    bool complete = true;
    for (std::uint32_t index = 0; index < total; ++index) {
        const auto at = static_cast<std::size_t>(position);
        if (directorySize - position < kDirectoryRecordSize || !signatureAt(directory, at, 1, 2)) {
            complete = false;
            break;
        }
        const std::int64_t nameLength = le16(directory, at + 28);
        const std::int64_t extraLength = le16(directory, at + 30);
        const std::int64_t commentLength = le16(directory, at + 32);
        const std::int64_t nameEnd = position + kDirectoryRecordSize + nameLength;
        if (strict && nameEnd + extraLength + commentLength > directorySize) {
            return std::nullopt;
        }
        if (!strict && nameEnd > directorySize) {
            complete = false;
            break;
        }
        const std::string_view name(reinterpret_cast<const char*>(directory.data()) + at + kDirectoryRecordSize,
            static_cast<std::size_t>(nameLength));
        entries.push_back(ZipEntry { core::text::toValidUtf8(name), le32(directory, at + 20), le32(directory, at + 24),
            le32(directory, at + 42), static_cast<std::int32_t>(le16(directory, at + 8)),
            static_cast<std::int32_t>(le16(directory, at + 10)) });
        position = nameEnd + extraLength + commentLength;
    }
    if (complete) {
        if (strict && position != directorySize) {
            return std::nullopt;
        }
        return entries;
    }
    if (strict || entries.empty()) {
        return std::nullopt;
    }
    return entries;
}

std::optional<core::Bytes> readZipEntry(const ByteSource& source, const ZipEntry& entry, std::int64_t maxSize)
{
    // Checked first: a declared size is the archive's claim, and nothing is read or held for it
    // beyond the cap.
    // Reads take 32-bit lengths, so no cap reaches 2 GiB.
    const std::int64_t cap = std::min<std::int64_t>(maxSize, std::numeric_limits<std::int32_t>::max() / 2);
    if (entry.size > cap || entry.size < 0 || entry.compressedSize < 0) {
        return std::nullopt;
    }
    const core::Bytes header = source.read(entry.localHeaderOffset, static_cast<std::int32_t>(kLocalHeaderSize));
    if (!signatureAt(header, 0, 3, 4)) {
        return std::nullopt;
    }
    const std::int64_t dataStart = entry.localHeaderOffset + kLocalHeaderSize + le16(header, 26) + le16(header, 28);
    if (entry.compressedSize > source.size() - dataStart) {
        return std::nullopt;
    }
    if (entry.method == 0) {
        if (entry.compressedSize != entry.size) {
            return std::nullopt;
        }
        return source.read(dataStart, static_cast<std::int32_t>(entry.size));
    }
    if (entry.size == 0) {
        return core::Bytes();
    }
    if (entry.compressedSize == 0 || entry.compressedSize > deflateBound(entry.size)) {
        return std::nullopt;
    }
    return inflateEntry(source.read(dataStart, static_cast<std::int32_t>(entry.compressedSize)), entry.size);
}

} // namespace osu
