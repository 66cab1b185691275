#include "core/PngEncoder.h"

#include "core/Crc32.h"
#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <utility>

namespace core {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
constexpr std::uint8_t kSubFilter = 1;
// Length, type and CRC around each chunk's data.
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kHeaderData = 13;
constexpr std::size_t kSlack = 64;

bool isOpaque(const std::uint32_t* pixels, std::size_t count)
{
    // Block by block, so that the test vectorises and still stops early in a translucent picture.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t end = std::min(count, start + kBlock);
        std::uint32_t all = 0xffffffffU;
        for (std::size_t i = start; i < end; ++i) {
            all &= pixels[i];
        }
        if ((all >> 24) != 0xff) {
            return false;
        }
    }
    return true;
}

void putBigEndian(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

// Frames the `length` data bytes that already sit after `chunk`'s length and type fields.
void closeChunk(std::uint8_t* chunk, const char* type, std::size_t length)
{
    putBigEndian(chunk, static_cast<std::uint32_t>(length));
    std::copy(type, type + 4, chunk + 4);
    putBigEndian(chunk + 8 + length, crc32(ByteView(chunk + 4, length + 4)));
}

// Writes every row as its filter byte and the Sub-filtered bytes (each byte minus the same byte
// of the pixel to its left) of R, G, B. `out` may be the pixels' own memory: a row's filter byte
// is written after its first pixel is read, and the three bytes of a pixel never reach the next
// pixel's four.
void filterOpaqueRows(const std::uint32_t* image, std::size_t width, std::size_t height, std::uint8_t* out)
{
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint32_t* pixels = image + width * y;
        std::uint32_t pixel = pixels[0];
        *out++ = kSubFilter;
        std::uint32_t left = 0;
        for (std::size_t x = 0; x < width; ++x) {
            if (x > 0) {
                pixel = pixels[x];
            }
            out[0] = static_cast<std::uint8_t>((pixel >> 16) - (left >> 16));
            out[1] = static_cast<std::uint8_t>((pixel >> 8) - (left >> 8));
            out[2] = static_cast<std::uint8_t>(pixel - left);
            out += 3;
            left = pixel;
        }
    }
}

// The same with R, G, B, A and straight alpha, into a buffer of its own.
void filterTranslucentRows(const std::uint32_t* image, std::size_t width, std::size_t height, std::uint8_t* out)
{
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint32_t* pixels = image + width * y;
        *out++ = kSubFilter;
        std::uint32_t left[4] = { 0, 0, 0, 0 };
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t a = pixels[x] >> 24;
            std::uint32_t bytes[4] = { (pixels[x] >> 16) & 0xff, (pixels[x] >> 8) & 0xff, pixels[x] & 0xff, a };
            if (a != 255 && a != 0) {
                for (int c = 0; c < 3; ++c) {
                    bytes[c] = std::min<std::uint32_t>(255, (bytes[c] * 255 + a / 2) / a);
                }
            }
            for (int c = 0; c < 4; ++c) {
                *out++ = static_cast<std::uint8_t>(bytes[c] - left[c]);
                left[c] = bytes[c];
            }
        }
    }
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The PNG of `width` × `height` words at `pixels`, which it overwrites; `release` frees them
// once they are no longer needed.
template <class Release>
std::optional<Bytes> encodePixels(
    std::uint32_t width, std::uint32_t height, std::uint32_t* pixels, Release&& release, std::size_t maxBytes)
{
    const bool alpha = !isOpaque(pixels, static_cast<std::size_t>(width) * height);
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    const std::size_t rowsSize = rowBytes * height;
    // Opaque rows are filtered in the pixels' own memory, so a large picture takes no second buffer.
    std::unique_ptr<std::uint8_t[]> ownRows;
    std::uint8_t* rows = nullptr;
    if (alpha) {
        ownRows = std::make_unique_for_overwrite<std::uint8_t[]>(rowsSize);
        rows = ownRows.get();
    } else {
        rows = reinterpret_cast<std::uint8_t*>(pixels);
    }
    if (alpha) {
        filterTranslucentRows(pixels, width, height, rows);
        release();
    } else {
        filterOpaqueRows(pixels, width, height, rows);
    }

    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(1));
    if (!compressor) {
        throw std::bad_alloc();
    }
    const std::size_t frame = kSignature.size() + kChunkFrame + kHeaderData + kChunkFrame + kChunkFrame;
    if (maxBytes <= frame) {
        return std::nullopt;
    }
    // The data is compressed straight into its chunk, with room up to the cap and the few bytes
    // libdeflate writes ahead in whole words; a result past the cap is refused afterwards.
    // Left uninitialised: only the bytes the compressor writes are ever touched.
    const std::size_t room
        = std::min(libdeflate_zlib_compress_bound(compressor.get(), rowsSize), maxBytes - frame + kSlack);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(frame + room);
    std::uint8_t* header = buffer.get() + kSignature.size();
    std::uint8_t* data = header + kChunkFrame + kHeaderData;
    const std::size_t packed = libdeflate_zlib_compress(compressor.get(), rows, rowsSize, data + 8, room);
    if (packed == 0 || packed > maxBytes - frame) {
        return std::nullopt;
    }

    std::copy(kSignature.begin(), kSignature.end(), buffer.get());
    putBigEndian(header + 8, width);
    putBigEndian(header + 12, height);
    const std::array<std::uint8_t, 5> layout { 8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0 };
    std::copy(layout.begin(), layout.end(), header + 16);
    closeChunk(header, "IHDR", kHeaderData);
    closeChunk(data, "IDAT", packed);
    std::uint8_t* end = data + kChunkFrame + packed;
    closeChunk(end, "IEND", 0);
    return Bytes(buffer.get(), end + kChunkFrame);
}

} // namespace

std::optional<Bytes> encodePng(Bitmap image, std::size_t maxBytes)
{
    require(image.width >= 1 && image.height >= 1);
    return encodePixels(
        static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height), image.pixels.data(),
        [&image] { image = Bitmap {}; }, maxBytes);
}

std::optional<Bytes> encodePng(
    std::int32_t width, std::int32_t height, std::unique_ptr<std::uint32_t[]> pixels, std::size_t maxBytes)
{
    require(width >= 1 && height >= 1 && pixels != nullptr);
    return encodePixels(
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), pixels.get(),
        [&pixels] { pixels.reset(); }, maxBytes);
}

} // namespace core
