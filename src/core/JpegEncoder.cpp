#include "core/JpegEncoder.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <new>
#include <vector>

namespace core {

namespace {

constexpr std::size_t kJpegOutputChunk = 256 * 1024;
constexpr std::int32_t kJpegRowsPerBatch = 16;

/// Where libjpeg's fatal errors jump back to, as in the reader: the callback must not return.
struct JpegEncodeErrors {
    jpeg_error_mgr base {};
    std::jmp_buf jump {};
};

void onJpegEncodeError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegEncodeErrors*>(info->err)->jump, 1);
}

void ignoreJpegEncodeMessage(j_common_ptr) { }

/// The output: a growing buffer that refuses to pass its cap. The manager comes first, so
/// libjpeg's pointer to it is a pointer to the whole.
struct JpegEncodeSink {
    jpeg_destination_mgr base {};
    Bytes bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // An allocation that failed inside a callback, to be thrown once libjpeg is left.
    bool outOfMemory = false;

    [[nodiscard]] bool grow()
    {
        const std::size_t used = bytes.size() - base.free_in_buffer;
        if (used > maxBytes) {
            tooLarge = true;
            return false;
        }
        try {
            bytes.resize(std::min(bytes.size() + kJpegOutputChunk, maxBytes + 1));
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            return false;
        }
        if (bytes.size() <= used) {
            tooLarge = true;
            return false;
        }
        base.next_output_byte = bytes.data() + used;
        base.free_in_buffer = bytes.size() - used;
        return true;
    }
};

void startJpegSink(j_compress_ptr) { }

boolean emptyJpegSink(j_compress_ptr info)
{
    auto* sink = reinterpret_cast<JpegEncodeSink*>(info->dest);
    // libjpeg wants the whole buffer handed on: mark it full, then grow past it.
    sink->base.free_in_buffer = 0;
    if (!sink->grow()) {
        std::longjmp(reinterpret_cast<JpegEncodeErrors*>(info->err)->jump, 1);
    }
    return TRUE;
}

void termJpegSink(j_compress_ptr info)
{
    auto* sink = reinterpret_cast<JpegEncodeSink*>(info->dest);
    sink->bytes.resize(sink->bytes.size() - sink->base.free_in_buffer);
    sink->base.free_in_buffer = 0;
}

/// One compression; frees libjpeg's memory however it ends. The steps that jump hold only
/// trivially destructible locals.
struct JpegCompression {
    jpeg_compress_struct info {};
    JpegEncodeErrors errors;
    JpegEncodeSink sink;
    bool created = false;

    JpegCompression() = default;
    JpegCompression(const JpegCompression&) = delete;
    JpegCompression& operator=(const JpegCompression&) = delete;
    ~JpegCompression()
    {
        if (created) {
            jpeg_destroy_compress(&info);
        }
    }

    bool start(std::int32_t width, std::int32_t height, std::int32_t quality)
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = onJpegEncodeError;
        errors.base.output_message = ignoreJpegEncodeMessage;
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        jpeg_create_compress(&info);
        created = true;
        sink.base.init_destination = startJpegSink;
        sink.base.empty_output_buffer = emptyJpegSink;
        sink.base.term_destination = termJpegSink;
        sink.base.next_output_byte = sink.bytes.data();
        sink.base.free_in_buffer = sink.bytes.size();
        info.dest = &sink.base;
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        return true;
    }

    bool write(JSAMPROW* rows, JDIMENSION count)
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        JDIMENSION written = 0;
        while (written < count) {
            written += jpeg_write_scanlines(&info, rows + written, count - written);
        }
        return true;
    }

    bool finish()
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        jpeg_finish_compress(&info);
        return true;
    }
};

// A premultiplied pixel over white: each channel plus the white that shows through.
void flattenJpegRow(const std::uint32_t* words, std::int32_t width, std::uint8_t* rgb)
{
    for (std::int32_t x = 0; x < width; ++x) {
        const std::uint32_t word = words[x];
        const std::uint32_t clear = 255u - (word >> 24);
        rgb[0] = static_cast<std::uint8_t>(std::min(255u, ((word >> 16) & 0xFFu) + clear));
        rgb[1] = static_cast<std::uint8_t>(std::min(255u, ((word >> 8) & 0xFFu) + clear));
        rgb[2] = static_cast<std::uint8_t>(std::min(255u, (word & 0xFFu) + clear));
        rgb += 3;
    }
}

} // namespace

std::optional<Bytes> encodeJpeg(
    std::int32_t width, std::int32_t height, const std::uint32_t* pixels, std::int32_t quality, std::size_t maxBytes)
{
    require(width >= 1 && height >= 1 && pixels != nullptr);
    require(quality >= 1 && quality <= 100);
    auto compression = std::make_unique<JpegCompression>();
    compression->sink.maxBytes = maxBytes;
    compression->sink.bytes.resize(std::min(kJpegOutputChunk, maxBytes + 1));
    if (!compression->start(width, height, quality)) {
        throw InvalidState(std::string(texts::kImageUnconvertible));
    }
    const auto stride = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> rgb(stride * 3 * kJpegRowsPerBatch);
    JSAMPROW rows[kJpegRowsPerBatch];
    bool written = true;
    for (std::int32_t y = 0; y < height; y += kJpegRowsPerBatch) {
        ensureActive();
        const std::int32_t count = std::min(kJpegRowsPerBatch, height - y);
        for (std::int32_t row = 0; row < count; ++row) {
            rows[row] = rgb.data() + static_cast<std::size_t>(row) * stride * 3;
            flattenJpegRow(pixels + static_cast<std::size_t>(y + row) * stride, width, rows[row]);
        }
        written = compression->write(rows, static_cast<JDIMENSION>(count));
        if (!written) {
            break;
        }
    }
    const bool finished = written && compression->finish();
    if (compression->sink.outOfMemory) {
        throw std::bad_alloc();
    }
    if (compression->sink.tooLarge) {
        return std::nullopt;
    }
    if (!finished) {
        throw InvalidState(std::string(texts::kImageUnconvertible));
    }
    if (compression->sink.bytes.size() > maxBytes) {
        return std::nullopt;
    }
    return std::move(compression->sink.bytes);
}

} // namespace core
