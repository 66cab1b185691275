#include "core/ExifOrientation.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace core {

namespace {

constexpr std::int32_t kUpright = 1;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

bool hasAt(ByteView bytes, std::size_t offset, std::string_view text)
{
    return offset <= bytes.size() && bytes.size() - offset >= text.size()
        && std::memcmp(bytes.data() + offset, text.data(), text.size()) == 0;
}

std::uint32_t bigEndian32(const std::uint8_t* at)
{
    return (std::uint32_t { at[0] } << 24) | (std::uint32_t { at[1] } << 16) | (std::uint32_t { at[2] } << 8) | at[3];
}

std::uint32_t littleEndian32(const std::uint8_t* at)
{
    return (std::uint32_t { at[3] } << 24) | (std::uint32_t { at[2] } << 16) | (std::uint32_t { at[1] } << 8) | at[0];
}

// An Exif block may or may not start with the "Exif\0\0" header, depending on the writer.
ByteView withoutExifHeader(ByteView block)
{
    constexpr std::string_view header("Exif\0\0", 6);
    return hasAt(block, 0, header) ? block.subspan(header.size()) : block;
}

std::optional<ByteView> jpegExif(ByteView bytes)
{
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at; // fill byte
            continue;
        }
        // Start of scan or end of image: the metadata segments all come before.
        if (marker == 0xda || marker == 0xd9) {
            return std::nullopt;
        }
        const std::size_t length = (std::size_t { bytes[at + 2] } << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) {
            return std::nullopt;
        }
        const ByteView body = bytes.subspan(at + 4, length - 2);
        if (marker == 0xe1 && hasAt(body, 0, std::string_view("Exif\0\0", 6))) {
            return body.subspan(6);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ByteView> pngExif(ByteView bytes)
{
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) {
            return std::nullopt;
        }
        if (hasAt(bytes, at + 4, "eXIf")) {
            return withoutExifHeader(bytes.subspan(at + 8, length));
        }
        if (hasAt(bytes, at + 4, "IEND")) {
            return std::nullopt;
        }
        at += 12 + std::size_t { length };
    }
    return std::nullopt;
}

std::optional<ByteView> webpExif(ByteView bytes)
{
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = littleEndian32(bytes.data() + at + 4);
        if (length > bytes.size() - at - 8) {
            return std::nullopt;
        }
        if (hasAt(bytes, at, "EXIF")) {
            return withoutExifHeader(bytes.subspan(at + 8, length));
        }
        // Chunks are padded to an even length.
        at += 8 + std::size_t { length } + (length & 1U);
    }
    return std::nullopt;
}

} // namespace

std::int32_t tiffOrientation(ByteView tiff) noexcept
{
    if (tiff.size() < 8) {
        return kUpright;
    }
    bool little = false;
    if (hasAt(tiff, 0, std::string_view("II*\0", 4))) {
        little = true;
    } else if (!hasAt(tiff, 0, std::string_view("MM\0*", 4))) {
        return kUpright;
    }
    const auto read16 = [&](std::size_t offset) -> std::uint16_t {
        const std::uint8_t* at = tiff.data() + offset;
        return static_cast<std::uint16_t>(little ? at[0] | (at[1] << 8) : (at[0] << 8) | at[1]);
    };
    const std::uint32_t ifd = little ? littleEndian32(tiff.data() + 4) : bigEndian32(tiff.data() + 4);
    if (ifd > tiff.size() - 2) {
        return kUpright;
    }
    const std::size_t count = read16(ifd);
    const std::size_t entries = ifd + 2;
    if (count > (tiff.size() - entries) / 12) {
        return kUpright;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = entries + 12 * i;
        if (read16(entry) == kOrientationTag) {
            if (read16(entry + 2) != kShortType) {
                return kUpright;
            }
            const std::int32_t value = read16(entry + 8);
            return value >= 1 && value <= 8 ? value : kUpright;
        }
    }
    return kUpright;
}

std::int32_t exifOrientation(ByteView encoded) noexcept
{
    std::optional<ByteView> tiff;
    if (hasAt(encoded, 0, "\xff\xd8")) {
        tiff = jpegExif(encoded);
    } else if (hasAt(encoded, 0, "\x89PNG\r\n\x1a\n")) {
        tiff = pngExif(encoded);
    } else if (hasAt(encoded, 0, "RIFF") && hasAt(encoded, 8, "WEBP")) {
        tiff = webpExif(encoded);
    }
    return tiff ? tiffOrientation(*tiff) : kUpright;
}

} // namespace core
