#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {
class ResourceRoot;
}

namespace djmax::ui {

/// The shipped pictures of one B100 image.
struct B100Art {
    /// The four NM stars (unlit, then lit for levels 1–5, 6–10, 11–15), then the four SC stars.
    std::vector<QImage> stars;
    /// PERFECT PLAY and MAX COMBO badges.
    QImage pp;
    QImage mc;
    /// The key mode's title art.
    QImage mode;
    /// The DJ CLASS badge; none without a class.
    std::optional<QImage> emblem;
    /// The app icon of the footer.
    QImage icon;
    /// The header's banner.
    QImage plate;

    /// Field by field, pictures by their pixels.
    [[nodiscard]] bool operator==(const B100Art& other) const = default;
    /// From the pictures' sizes, which equal pictures share; their pixels are not read.
    [[nodiscard]] std::int32_t hashCode() const;
    /// "B100Art(stars=[QImage(12x15), …], pp=…, mc=…, mode=…, emblem=…, icon=…, plate=…)": each picture
    /// by its size, "QImage(null)" for a null one, "null" for no emblem.
    [[nodiscard]] std::string toString() const;
};

/// The art of key mode `mode` and DJ CLASS `klass`, decoded from the shipped drawables. Throws when a
/// drawable cannot be read or decoded.
[[nodiscard]] B100Art b100Art(const ResourceRoot& resources, std::int32_t mode, std::string_view klass);

} // namespace djmax::ui
