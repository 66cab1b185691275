/*
 * Turns premultiplied pixel rows into a PNG file in one forward pass. writeRow fills a scanline
 * and gives it to the deflater, whose output comes back through sink_ to takeDeflated, is gathered
 * into IDAT chunks and goes through append to a file buffer. Callers must write exactly height_
 * rows and then call finish once; require guards that order. written_ and imageData_ together
 * locate the restart points, so every byte of the file has to pass through append.
 */
#include "core/png/PngStreamWriter.h"

#include "core/CompressionFormat.h"
#include "core/Crc32.h"
#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A };
constexpr std::size_t kChunkData = 65536;
constexpr std::size_t kFileBuffer = 1 << 20;

void putBigEndian(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

/// One straight channel of a premultiplied one, rounded as Qt's qUnpremultiply rounds.
[[nodiscard]] std::uint8_t straight(std::uint32_t channel, std::uint32_t inverse)
{
    // For alpha 128 the inverse is 130560, so channel 64 gives (64 * 130560 + 32768) >> 16 = 128.
    // The cap handles a channel larger than its alpha. The product fits 32 bits even at alpha 1
    // with channel 255.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * inverse + 0x8000) >> 16));
}

[[noreturn]] void fail(const std::string& what, int error)
{
    throw IoError(what + ": " + std::strerror(error), error == ENOENT);
}

} // namespace

PngStreamWriter::PngStreamWriter(
    const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t restartRows)
    : width_(width)
    , height_(height)
    , restartRows_(restartRows)
    , deflater_(CompressionFormat::Zlib)
    , sink_([this](ByteView piece) { takeDeflated(piece); })
{
    require(width >= 1 && height >= 1 && restartRows >= 0);
    // Keeps the scanline length, 1 + 4 * width, within the signed 32-bit range.
    require(width <= (std::numeric_limits<std::int32_t>::max() - 1) / 4);
    // Byte 0 stays 0 from here on: it is the filter type, and writeRow fills just the bytes after
    // it.
    scanline_.assign(1 + 4 * static_cast<std::size_t>(width), 0);
    imageData_.reserve(kChunkData);
    out_.reserve(kFileBuffer);
    descriptor_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        fail("Cannot create " + file.string(), errno);
    }
    append(kSignature);
    std::array<std::uint8_t, 13> header {};
    putBigEndian(header.data(), static_cast<std::uint32_t>(width));
    putBigEndian(header.data() + 4, static_cast<std::uint32_t>(height));
    header[8] = 8; // bit depth
    header[9] = 6; // colour type: RGB with alpha
    writeChunk("IHDR", header);
}

PngStreamWriter::~PngStreamWriter()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void PngStreamWriter::writeRow(std::span<const std::uint32_t> argb)
{
    require(!finished_ && rows_ < height_ && argb.size() == static_cast<std::size_t>(width_));
    // Row 0 needs no point, as the stream starts there; with restartRows_ 100 the points come
    // before rows 100, 200 and so on.
    if (restartRows_ > 0 && rows_ > 0 && rows_ % restartRows_ == 0) {
        // Must come before the position is noted: it may hand over output of earlier rows, which
        // belongs in front of the point.
        deflater_.restartPoint(sink_);
        // The chunk being filled goes to the file next, at the offset written so far.
        restarts_.push_back(PngRestart { rows_, written_, static_cast<std::uint32_t>(imageData_.size()) });
    }
    std::uint8_t* out = scanline_.data() + 1;
    for (const std::uint32_t pixel : argb) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t red = (pixel >> 16) & 0xFF;
        std::uint32_t green = (pixel >> 8) & 0xFF;
        std::uint32_t blue = pixel & 0xFF;
        if (alpha != 255) {
            // Alpha 0 has no inverse to divide by; such a pixel is written with all its colours 0.
            const std::uint32_t inverse = alpha == 0 ? 0 : (0xFF0000 + (alpha >> 1)) / alpha;
            red = straight(red, inverse);
            green = straight(green, inverse);
            blue = straight(blue, inverse);
        }
        out[0] = static_cast<std::uint8_t>(red);
        out[1] = static_cast<std::uint8_t>(green);
        out[2] = static_cast<std::uint8_t>(blue);
        out[3] = static_cast<std::uint8_t>(alpha);
        out += 4;
    }
    deflater_.write(scanline_, sink_);
    ++rows_;
}

std::uint64_t PngStreamWriter::finish()
{
    require(!finished_ && rows_ == height_);
    finished_ = true;
    deflater_.finish(sink_);
    if (!imageData_.empty()) {
        emitImageData();
    }
    writeChunk("IEND", {});
    flushFile();
    // Given up before closing, so that the destructor does not close the same number again when
    // close reports an error.
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0) {
        fail("Cannot close the image", errno);
    }
    return written_;
}

void PngStreamWriter::writeChunk(const char type[4], ByteView data)
{
    std::array<std::uint8_t, 8> header {};
    putBigEndian(header.data(), static_cast<std::uint32_t>(data.size()));
    std::memcpy(header.data() + 4, type, 4);
    // The CRC runs over the type and the data, not the length.
    std::uint32_t crc = crc32(ByteView(header.data() + 4, 4));
    crc = crc32(data, crc);
    std::array<std::uint8_t, 4> trailer {};
    putBigEndian(trailer.data(), crc);
    append(header);
    append(data);
    append(trailer);
}

void PngStreamWriter::takeDeflated(ByteView piece)
{
    while (!piece.empty()) {
        const std::size_t take = std::min(kChunkData - imageData_.size(), piece.size());
        imageData_.insert(imageData_.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(take));
        piece = piece.subspan(take);
        // A full chunk goes out at once, so imageData_ holds fewer than 65536 bytes between calls
        // and a restart point never records a whole chunk as its skip.
        if (imageData_.size() == kChunkData) {
            emitImageData();
        }
    }
}

void PngStreamWriter::emitImageData()
{
    writeChunk("IDAT", imageData_);
    imageData_.clear();
}

void PngStreamWriter::append(ByteView bytes)
{
    if (out_.size() + bytes.size() > kFileBuffer) {
        flushFile();
    }
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    // Counts buffered bytes as well, so it is the file offset of the next byte even before a
    // flush.
    written_ += bytes.size();
}

void PngStreamWriter::flushFile()
{
    const std::uint8_t* next = out_.data();
    std::size_t left = out_.size();
    while (left > 0) {
        const ssize_t done = ::write(descriptor_, next, left);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("Cannot write the image", errno);
        }
        next += done;
        left -= static_cast<std::size_t>(done);
    }
    out_.clear();
}

} // namespace core
