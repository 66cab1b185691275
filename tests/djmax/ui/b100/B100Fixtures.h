#pragma once

#include "djmax/ui/b100/B100Art.h"
#include "djmax/ui/b100/B100Input.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100Scene.h"
#include "djmax/ui/b100/B100TextMeasurer.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace djmax::ui::testing {

/// An input of `basic` BASIC and `fresh` NEW entries on distinct songs, with packs, looks, a class,
/// perfect plays and max combos among them.
[[nodiscard]] B100Input sampleInput(std::int32_t basic, std::int32_t fresh);

/// The art of the shipped drawables.
[[nodiscard]] const B100Art& shippedArt();

/// Everything a scene refers to, kept together.
struct SceneParts {
    SceneParts(B100Input input, bool compact, std::int32_t width, bool dark = false);

    B100Input input;
    B100Layout layout;
    B100TextMeasurer measurer;
    B100Jackets jackets;
    QImage avatar;
    std::string footer = "scorvane.net";
    std::int32_t width;
    bool dark;

    [[nodiscard]] B100Scene scene() const;
};

/// `image` as straight RGBA bytes, rows without padding.
[[nodiscard]] std::vector<std::uint8_t> rgbaBytes(const QImage& image);

} // namespace djmax::ui::testing
