/*
 * Builds encoded images in memory, so the tests that use them need no sample files. Raw pixels,
 * often from solidRgba, go to encodeImage, which picks the PNG, JPEG or WebP encoder by kind.
 * Other builders write or splice container bytes by hand: a PNG without pixel data, a JPEG with
 * one scan repeated, and a TIFF block that withExif puts into a picture already encoded. No state
 * is kept between calls. Pixel buffers handed to the encoders must hold width × height pixels of
 * four bytes, because only the width and height tell how far to read.
 */
#include "ImageFixtures.h"

#include "core/Crc32.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <vector>
#include <webp/decode.h>
#include <webp/encode.h>

namespace image_fixtures {

namespace {

// Appends the highest byte first, the order PNG uses for chunk lengths, sizes and checksums: 13
// becomes 00 00 00 0d.
void appendBigEndian(core::Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Uses libpng's simplified API twice: a first pass without a buffer only reports the size, and a
// second writes into a buffer of that size. A failed pass leaves its reason in image.message,
// which becomes the exception text.
core::Bytes encodePng(int width, int height, const core::Bytes& rgba)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    // The null buffer makes this a sizing pass. The row stride of 0 means rows are packed with no
    // padding between them.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    core::Bytes bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    // The second pass sets size to the number of bytes it wrote, so anything left over in the
    // buffer is cut off here.
    bytes.resize(size);
    return bytes;
}

// Encoding errors in a fixture are bugs of the test itself; libjpeg's default handler exits.
core::Bytes encodeJpeg(int width, int height, const std::uint8_t* pixels, J_COLOR_SPACE space)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates the output with malloc and may replace it as it grows, so buffer and
    // size are final only after jpeg_finish_compress. Destroying the compressor does not release
    // it; that is left to std::free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = space;
    // The defaults depend on the input colour space, so in_color_space must be set before this
    // call. The quality has to follow it, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which drives the loop. The cast only
        // satisfies libjpeg's non-const row type; compression reads the row without changing it.
        auto* row = const_cast<JSAMPROW>(pixels + static_cast<std::size_t>(info.next_scanline) * width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    core::Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

/// Where each marker segment ends; a scan's segment runs on through its entropy-coded data.
std::vector<std::size_t> segmentEnds(const core::Bytes& jpeg, std::vector<std::uint8_t>& markers)
{
    std::vector<std::size_t> ends;
    std::size_t at = 2; // past SOI
    // Four bytes must remain: the marker's two and the two of its length. Data that ends early or
    // loses step with the markers stops the walk, and the segments found so far are returned.
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xff) {
        const std::uint8_t marker = jpeg[at + 1];
        // The end-of-image marker has no length field and is not listed, so the last entry is the
        // segment before it.
        if (marker == 0xd9) {
            break;
        }
        // The stored length counts its own two bytes but not the marker's, hence the extra 2. A
        // segment at offset 2 with length 00 10 ends at 2 + 2 + 16 = 20.
        at += 2 + ((static_cast<std::size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3]);
        // A scan's length covers only its header, so the compressed data behind it has to be
        // searched byte by byte. There ff 00 stands for a plain ff, and ff d0 to ff d7 are restart
        // markers; the mask 0xf8 maps those eight to d0.
        if (marker == 0xda) {
            // Entropy-coded data ends at the first marker that is neither a stuffed byte nor a restart.
            while (at + 1 < jpeg.size() && !(jpeg[at] == 0xff && jpeg[at + 1] != 0 && (jpeg[at + 1] & 0xf8) != 0xd0)) {
                ++at;
            }
        }
        // Both lists grow together, so markers[i] names the segment that ends at ends[i].
        markers.push_back(marker);
        ends.push_back(at);
    }
    return ends;
}

core::Bytes encodeWebp(int width, int height, const core::Bytes& rgba)
{
    std::uint8_t* output = nullptr;
    // The stride is given in bytes, four per pixel. On success the library allocates output, which
    // must be released with WebPFree rather than free.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &output);
    if (size == 0) {
        throw std::runtime_error("WebP encoding failed");
    }
    core::Bytes bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

} // namespace

std::string kindName(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Png:
        return "Png";
    case ImageKind::Jpeg:
        return "Jpeg";
    case ImageKind::Webp:
        return "Webp";
    }
    // Reached only by a value outside the enumerators. The names above become parts of GoogleTest
    // test names, so they should stay purely alphanumeric.
    return "?";
}

core::Bytes solidRgba(
    int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    core::Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = green;
        rgba[i + 2] = blue;
        rgba[i + 3] = alpha;
    }
    return rgba;
}

core::Bytes encodeImage(ImageKind kind, int width, int height, const core::Bytes& rgba)
{
    switch (kind) {
    case ImageKind::Png:
        return encodePng(width, height, rgba);
    case ImageKind::Jpeg:
        return encodeJpeg(width, height, rgba.data(), JCS_EXT_RGBA);
    case ImageKind::Webp:
        return encodeWebp(width, height, rgba);
    }
    throw std::invalid_argument("kind");
}

// Encodes a flat grey progressive picture, cuts it at the ends of its scans, and joins the first
// scan, copies of the second and a new end marker. With scans = 5 the result holds the first scan
// and four copies of the second; with 1 or less it holds the first scan alone.
core::Bytes manyScanJpeg(int width, int height, int scans)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Progressive mode is what splits even a one-component picture into several scans. It builds
    // on the component setup made by jpeg_set_defaults, so it must come after that call.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::vector<std::uint8_t> row(static_cast<std::size_t>(width), 128);
    while (info.next_scanline < info.image_height) {
        auto* line = const_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const core::Bytes progressive(buffer, buffer + size);
    std::free(buffer);

    std::vector<std::uint8_t> markers;
    const std::vector<std::size_t> ends = segmentEnds(progressive, markers);
    std::vector<std::size_t> scanEnds;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (markers[i] == 0xda) {
            scanEnds.push_back(ends[i]);
        }
    }
    // Without a second scan there is nothing to repeat, and scanEnds[1] below would be out of
    // range.
    if (scanEnds.size() < 2) {
        throw std::runtime_error("the progressive fixture has fewer than two scans");
    }
    // The second scan with the tables written before it.
    const core::Bytes repeated(progressive.begin() + static_cast<std::ptrdiff_t>(scanEnds[0]),
        progressive.begin() + static_cast<std::ptrdiff_t>(scanEnds[1]));
    // This prefix runs from the start of the file through the first scan, so it carries the frame
    // header and tables that the scans rely on.
    core::Bytes bytes(progressive.begin(), progressive.begin() + static_cast<std::ptrdiff_t>(scanEnds[0]));
    for (int scan = 1; scan < scans; ++scan) {
        bytes.insert(bytes.end(), repeated.begin(), repeated.end());
    }
    // The end-of-image marker was left behind with the unused scans, so it is written anew.
    bytes.push_back(0xff);
    bytes.push_back(0xd9);
    return bytes;
}

// Borrows solidRgba's four-byte layout, with cyan in the red slot and black in the alpha slot.
// Full ink of 255 is stored as 0, and no ink as 255.
core::Bytes encodeAdobeCmykJpeg(
    int width, int height, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow, std::uint8_t black)
{
    // Adobe writers store each ink inverted and mark the file; libjpeg adds the marker for CMYK.
    const core::Bytes inks
        = solidRgba(width, height, static_cast<std::uint8_t>(255 - cyan), static_cast<std::uint8_t>(255 - magenta),
            static_cast<std::uint8_t>(255 - yellow), static_cast<std::uint8_t>(255 - black));
    return encodeJpeg(width, height, inks.data(), JCS_CMYK);
}

core::Bytes pngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    core::Bytes bytes { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // The type letters are kept together with the data because a PNG checksum covers both, but not
    // the length.
    core::Bytes chunk { 'I', 'H', 'D', 'R' };
    appendBigEndian(chunk, width);
    appendBigEndian(chunk, height);
    // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods of 0.
    // With the two 4-byte sizes that makes the 13 bytes declared as the length below.
    chunk.insert(chunk.end(), { 8, 6, 0, 0, 0 });
    appendBigEndian(bytes, 13);
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    appendBigEndian(bytes, core::crc32(chunk));
    // libpng reads the header up to the first IDAT chunk; an empty one ends it.
    const core::Bytes data { 'I', 'D', 'A', 'T' };
    appendBigEndian(bytes, 0);
    bytes.insert(bytes.end(), data.begin(), data.end());
    appendBigEndian(bytes, core::crc32(data));
    return bytes;
}

// Works in the same two passes as encodePng, but from one byte per pixel: a 4000 × 4000 picture
// needs 16 MB of input here instead of 64 MB.
core::Bytes greyPng(int width, int height, std::uint8_t shade)
{
    const core::Bytes grey(static_cast<std::size_t>(width) * height, shade);
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GRAY;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    if (png_image_write_get_memory_size(image, size, 0, grey.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    core::Bytes bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, grey.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

core::Bytes tiffWithOrientation(std::uint16_t orientation, bool littleEndian)
{
    // Both writers follow littleEndian: orientation 6 becomes 06 00 or 00 06. put32 also swaps the
    // order of its two halves, so a 32-bit 8 becomes 08 00 00 00 or 00 00 00 08.
    const auto put16 = [littleEndian](core::Bytes& bytes, std::uint16_t value) {
        const std::uint8_t high = static_cast<std::uint8_t>(value >> 8);
        const std::uint8_t low = static_cast<std::uint8_t>(value);
        bytes.push_back(littleEndian ? low : high);
        bytes.push_back(littleEndian ? high : low);
    };
    const auto put32 = [&](core::Bytes& bytes, std::uint32_t value) {
        if (littleEndian) {
            put16(bytes, static_cast<std::uint16_t>(value));
            put16(bytes, static_cast<std::uint16_t>(value >> 16));
        } else {
            put16(bytes, static_cast<std::uint16_t>(value >> 16));
            put16(bytes, static_cast<std::uint16_t>(value));
        }
    };
    core::Bytes tiff = littleEndian ? core::Bytes { 'I', 'I', 42, 0 } : core::Bytes { 'M', 'M', 0, 42 };
    // The directory starts at offset 8, right behind this header, and has two entries. Each entry
    // is 12 bytes: tag, type, count and a 4-byte value field.
    put32(tiff, 8);
    put16(tiff, 2);
    // An unrelated tag first (ImageDescription, ASCII, 4 bytes "abc").
    put16(tiff, 0x010e);
    put16(tiff, 2);
    put32(tiff, 4);
    // Four bytes just fit the value field, so the text sits in the entry itself; a longer one
    // would need an offset to data elsewhere.
    tiff.insert(tiff.end(), { 'a', 'b', 'c', 0 });
    put16(tiff, 0x0112);
    put16(tiff, 3);
    put32(tiff, 1);
    put16(tiff, orientation);
    // A SHORT fills only the first half of the value field, so two zero bytes pad it to four. The
    // 32-bit zero after it says that no further directory follows.
    put16(tiff, 0);
    put32(tiff, 0);
    return tiff;
}

core::Bytes withExif(ImageKind kind, const core::Bytes& encoded, const core::Bytes& tiff)
{
    switch (kind) {
    case ImageKind::Jpeg: {
        // The segment length counts its own 2 bytes and the 6 of the Exif signature: a 38-byte
        // TIFF block gives 46. It is stored in 16 bits, so tiff may hold at most 65527 bytes.
        const std::size_t length = 2 + 6 + tiff.size();
        core::Bytes bytes { 0xff, 0xd8, 0xff, 0xe1, static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length), 'E', 'x', 'i', 'f', 0, 0 };
        bytes.reserve(bytes.size() + tiff.size() + encoded.size());
        std::copy(tiff.begin(), tiff.end(), std::back_inserter(bytes));
        std::copy(encoded.begin() + 2, encoded.end(), std::back_inserter(bytes));
        return bytes;
    }
    case ImageKind::Png: {
        // Signature (8) and IHDR (4 + 4 + 13 + 4) come first.
        const std::size_t afterHeader = 8 + 25;
        core::Bytes chunk { 'e', 'X', 'I', 'f' };
        chunk.insert(chunk.end(), tiff.begin(), tiff.end());
        core::Bytes bytes(encoded.begin(), encoded.begin() + afterHeader);
        // The length counts the data alone, while the checksum below covers the type letters as
        // well.
        appendBigEndian(bytes, static_cast<std::uint32_t>(tiff.size()));
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        appendBigEndian(bytes, core::crc32(chunk));
        bytes.insert(bytes.end(), encoded.begin() + afterHeader, encoded.end());
        return bytes;
    }
    case ImageKind::Webp: {
        const auto appendLittle = [](core::Bytes& bytes, std::uint32_t value, int count) {
            for (int i = 0; i < count; ++i) {
                bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
            }
        };
        int width = 0;
        int height = 0;
        if (WebPGetInfo(encoded.data(), encoded.size(), &width, &height) == 0) {
            throw std::runtime_error("not a WebP image");
        }
        // The extended format needs a VP8X chunk before the image data. The body starts at the
        // WEBP tag because the RIFF size counts from there.
        core::Bytes body { 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X' };
        appendLittle(body, 10, 4);
        body.insert(body.end(), { 0x08, 0, 0, 0 }); // the EXIF flag
        // The canvas sizes are stored minus one in three bytes, so a width of 64 is written as 3f
        // 00 00.
        appendLittle(body, static_cast<std::uint32_t>(width - 1), 3);
        appendLittle(body, static_cast<std::uint32_t>(height - 1), 3);
        // The first 12 bytes of encoded are its own RIFF header, which the new one replaces; its
        // image chunks are taken over unchanged.
        body.insert(body.end(), encoded.begin() + 12, encoded.end());
        body.insert(body.end(), { 'E', 'X', 'I', 'F' });
        appendLittle(body, static_cast<std::uint32_t>(tiff.size()), 4);
        body.insert(body.end(), tiff.begin(), tiff.end());
        // RIFF chunks start at even offsets. The padding byte is not counted in the chunk's own
        // size, but it is counted in the RIFF size below.
        if (tiff.size() % 2 == 1) {
            body.push_back(0);
        }
        core::Bytes bytes { 'R', 'I', 'F', 'F' };
        appendLittle(bytes, static_cast<std::uint32_t>(body.size()), 4);
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }
    }
    throw std::invalid_argument("kind");
}

} // namespace image_fixtures
