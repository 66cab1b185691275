#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace djmax::ui {

struct B100Art;
struct B100Input;
struct B100Layout;
class B100TextMeasurer;

/// Loaded jackets by song number; a song whose jacket did not load is absent.
using B100Jackets = std::unordered_map<std::int32_t, QImage>;

/// What every band of one B100 image is drawn from; read only while the bands are drawn.
struct B100Scene {
    const B100Layout& layout;
    const B100Art& art;
    /// Null for none.
    const QImage& avatar;
    const B100Input& input;
    const B100TextMeasurer& measurer;
    const B100Jackets& jackets;
    /// Output width in pixels.
    std::int32_t width;
    bool dark;
    /// The web address printed in the footer.
    const std::string& footerAddress;
};

/// The image's height in pixels at `width`: ceil(layout height × width ÷ layout width), held within
/// the 32-bit range (NaN gives 0).
[[nodiscard]] std::int32_t b100PixelHeight(const B100Layout& layout, std::int32_t width);

} // namespace djmax::ui
