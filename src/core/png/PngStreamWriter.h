#pragma once

#include "core/Bytes.h"
#include "core/Deflater.h"
#include "core/png/PngRestart.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace core {

/// Writes an 8-bit RGBA PNG row by row, so that an image of any height is never held whole: the
/// scanlines (filter type 0) go through one deflate stream at zlib's default level, whose output
/// fills IDAT chunks of 65,536 bytes (the last one shorter). Every `restartRows` rows the stream
/// gets a restart point (see PngRestart) that a reader of one band of rows can start from.
///
/// The file is created (or emptied) by the constructor; the caller removes it when writing fails.
/// Throws IoError when the file cannot be written.
class PngStreamWriter {
public:
    PngStreamWriter(
        const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t restartRows = 0);
    ~PngStreamWriter();
    PngStreamWriter(const PngStreamWriter&) = delete;
    PngStreamWriter& operator=(const PngStreamWriter&) = delete;

    /// The next row as `width` premultiplied 0xAARRGGBB words (Bitmap's layout); the file gets them
    /// as straight red, green, blue, alpha.
    void writeRow(std::span<const std::uint32_t> argb);

    /// After the last row: ends the image data, writes IEND and closes the file. Returns its size.
    std::uint64_t finish();

    /// The restart points written so far, in row order.
    [[nodiscard]] const std::vector<PngRestart>& restarts() const { return restarts_; }

private:
    void writeChunk(const char type[4], ByteView data);
    void takeDeflated(ByteView piece);
    void emitImageData();
    void append(ByteView bytes);
    void flushFile();

    int descriptor_ = -1;
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t restartRows_;
    std::int32_t rows_ = 0;
    Deflater deflater_;
    Deflater::Sink sink_;
    Bytes scanline_;
    Bytes imageData_;
    Bytes out_;
    std::uint64_t written_ = 0;
    std::vector<PngRestart> restarts_;
    bool finished_ = false;
};

} // namespace core
