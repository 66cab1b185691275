#include "core/JpegReader.h"

#include "core/Failure.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
// After jpeglib.h, which it needs; gives the message codes.
#include <jerror.h>
#include <memory>
#include <new>

namespace core {

/// libjpeg reports fatal errors through a callback that must not return; it jumps back into
/// the function that started the step, which then turns the message into a Failure. Not in the
/// anonymous namespace: the reader's decoder, a type of the header's, holds one.
struct JpegErrorManager {
    jpeg_error_mgr base {};
    std::jmp_buf jump {};
    char message[JMSG_LENGTH_MAX] {};
};

namespace {

/// Past this many scans a progressive JPEG is refused. Every scan is one more pass over all of the
/// image's blocks, so a small file of thousands of scans takes seconds to decode; encoders write
/// about a dozen, and their most thorough settings a few dozen.
constexpr int kMostScans = 100;

void onError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a truncated file, extra bytes) still give an image; stderr is not ours to write.
void ignoreMessage(j_common_ptr) { }

// libjpeg calls its progress monitor as it reads, which is the one place to count scans from.
void limitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) {
        auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
        constexpr char tooMany[] = "too many scans";
        std::memcpy(errors->message, tooMany, sizeof tooMany);
        std::longjmp(errors->jump, 1);
    }
}

// libjpeg-turbo writes other images' pixels straight as Bitmap's opaque words: the bytes B, G, R,
// A on a little-endian machine, A, R, G, B on a big-endian one, with A at 255.
constexpr J_COLOR_SPACE kWordOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// CMYK from Adobe applications is stored inverted; the conversion is the usual naive one.
void cmykToRgba(std::uint8_t* bytes, std::size_t count, bool inverted)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* pixel = bytes + 4 * i;
        const unsigned cyan = inverted ? pixel[0] : 255u - pixel[0];
        const unsigned magenta = inverted ? pixel[1] : 255u - pixel[1];
        const unsigned yellow = inverted ? pixel[2] : 255u - pixel[2];
        const unsigned black = inverted ? pixel[3] : 255u - pixel[3];
        pixel[0] = static_cast<std::uint8_t>((cyan * black + 127) / 255);
        pixel[1] = static_cast<std::uint8_t>((magenta * black + 127) / 255);
        pixel[2] = static_cast<std::uint8_t>((yellow * black + 127) / 255);
        pixel[3] = 255;
    }
}

} // namespace

// The steps that can fail hold only trivially destructible locals, so jumping out of them is safe.
struct JpegReader::Decoder {
    jpeg_decompress_struct info {};
    JpegErrorManager errors;
    jpeg_progress_mgr progress {};
    bool created = false;
    bool cmyk = false;

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Here rather than in the reader, so a constructor that fails on the header still frees it.
    ~Decoder()
    {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }

    bool readHeader(ByteView bytes)
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = onError;
        errors.base.output_message = ignoreMessage;
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        jpeg_create_decompress(&info);
        created = true;
        progress.progress_monitor = limitScans;
        info.progress = &progress;
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        info.out_color_space = cmyk ? JCS_CMYK : kWordOrder;
        jpeg_calc_output_dimensions(&info);
        return true;
    }

    bool scale(unsigned eighths)
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        info.scale_num = eighths;
        info.scale_denom = 8;
        jpeg_calc_output_dimensions(&info);
        return true;
    }

    bool start()
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        jpeg_start_decompress(&info);
        return true;
    }

    bool readRow(std::uint8_t* target)
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        JSAMPROW row = target;
        jpeg_read_scanlines(&info, &row, 1);
        return true;
    }

    bool finish()
    {
        if (setjmp(errors.jump) != 0) {
            return false;
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    [[noreturn]] void fail(const char* what) const
    {
        if (errors.base.msg_code == JERR_OUT_OF_MEMORY) {
            throw std::bad_alloc();
        }
        throw Failure(std::string(what) + errors.message);
    }
};

JpegReader::JpegReader(ByteView bytes)
    : decoder_(std::make_unique<Decoder>())
{
    if (!decoder_->readHeader(bytes)) {
        decoder_->fail("The JPEG image cannot be read: ");
    }
}

JpegReader::~JpegReader() = default;

std::uint32_t JpegReader::width() const
{
    return decoder_->info.image_width;
}

std::uint32_t JpegReader::height() const
{
    return decoder_->info.image_height;
}

std::uint32_t JpegReader::outputWidth() const
{
    return decoder_->info.output_width;
}

std::uint32_t JpegReader::outputHeight() const
{
    return decoder_->info.output_height;
}

void JpegReader::reduceToAtLeast(std::uint32_t minWidth, std::uint32_t minHeight)
{
    // The fewest eighths that still cover the asked size; libjpeg rounds each side up.
    for (unsigned eighths = 1; eighths <= 8; ++eighths) {
        if (!decoder_->scale(eighths)) {
            decoder_->fail("The JPEG image cannot be scaled: ");
        }
        if (outputWidth() >= std::min(minWidth, width()) && outputHeight() >= std::min(minHeight, height())) {
            return;
        }
    }
}

void JpegReader::readRows(const std::function<void(const std::uint32_t*)>& row)
{
    const std::size_t count = outputWidth();
    const auto line = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    decodeRows([&](std::size_t) { return line.get(); }, [&](const std::uint32_t* decoded) { row(decoded); });
}

void JpegReader::readPixels(std::uint32_t* pixels)
{
    const std::size_t stride = outputWidth();
    decodeRows([&](std::size_t y) { return pixels + y * stride; }, [](const std::uint32_t*) {});
}

void JpegReader::decodeRows(
    const std::function<std::uint32_t*(std::size_t)>& target, const std::function<void(const std::uint32_t*)>& done)
{
    if (!decoder_->start()) {
        decoder_->fail("The JPEG image cannot be decoded: ");
    }
    const std::size_t count = outputWidth();
    while (decoder_->info.output_scanline < decoder_->info.output_height) {
        std::uint32_t* line = target(decoder_->info.output_scanline);
        auto* bytes = reinterpret_cast<std::uint8_t*>(line);
        if (!decoder_->readRow(bytes)) {
            decoder_->fail("The JPEG image cannot be decoded: ");
        }
        if (decoder_->cmyk) {
            cmykToRgba(bytes, count, decoder_->info.saw_Adobe_marker != 0);
            packRgba(line, count);
        }
        done(line);
    }
    if (!decoder_->finish()) {
        decoder_->fail("The JPEG image cannot be decoded: ");
    }
}

} // namespace core
