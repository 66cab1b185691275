// The image normaliser: what it takes becomes an upright PNG that decodes at the size asked for
// (the longer side brought down, turned by the EXIF orientation, the shorter in proportion), an
// image declaring too many pixels is refused before any is decoded, and every refusal is one of
// the failures the picker shows.
#include "FuzzTarget.h"

#include "core/Bitmap.h"
#include "core/BitmapDecoder.h"
#include "core/ExifOrientation.h"
#include "core/Failure.h"
#include "core/ImageNormalizer.h"
#include "core/ImageReader.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr std::int32_t kMaxSide = 64;
/// Sources bigger than this are only checked for their refusal, to keep runs fast.
constexpr std::uint64_t kDecodedPixels = 16ull * 1024 * 1024;

struct Declared {
    std::uint64_t width;
    std::uint64_t height;
};

std::optional<Declared> declaredSize(core::ByteView bytes)
{
    try {
        const auto reader = core::ImageReader::open(bytes);
        return Declared { reader->width(), reader->height() };
    } catch (const core::Failure&) {
        return std::nullopt;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(image_normalizer)
{
    const std::optional<Declared> declared = declaredSize(input);
    if (declared && declared->width * declared->height > kDecodedPixels
        && declared->width * declared->height <= core::kMaxNormalizedSourcePixels) {
        return;
    }
    core::Bytes png;
    try {
        png = core::normalizeImage(input, kMaxSide);
    } catch (const core::InvalidArgument&) {
        fuzz::expect(declared && declared->width * declared->height > core::kMaxNormalizedSourcePixels,
            "only an image declaring too many pixels is refused as an argument");
        return;
    } catch (const core::InvalidState&) {
        return;
    }
    fuzz::expect(declared.has_value(), "only an image whose header reads is normalised");
    fuzz::expect(declared->width * declared->height <= core::kMaxNormalizedSourcePixels,
        "an image declaring too many pixels is refused");
    const core::Bitmap out = core::decodeBitmap(png, core::kMaxNormalizedSide, core::kMaxNormalizedSide);
    const bool turned = core::exifOrientation(input) >= 5;
    const double width = static_cast<double>(turned ? declared->height : declared->width);
    const double height = static_cast<double>(turned ? declared->width : declared->height);
    const double longer = std::max(width, height);
    const double scale = std::min(1.0, kMaxSide / longer);
    fuzz::expect(std::max(out.width, out.height) == static_cast<std::int32_t>(std::min<double>(longer, kMaxSide)),
        "the longer side is brought down to the asked size");
    fuzz::expect(std::abs(out.width - width * scale) <= 1.0 && std::abs(out.height - height * scale) <= 1.0,
        "the sides keep their proportion");
}
