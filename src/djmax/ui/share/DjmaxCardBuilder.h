#pragma once

#include "djmax/ui/share/DjmaxCardData.h"
#include "djmax/ui/share/RadarAxisLook.h"

#include <QRgb>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {
struct AppData;
class ClassStyles;
} // namespace djmax

namespace djmax::ui {

/// What the card is built from besides the module state.
struct DjmaxCardChoice {
    /// The card's key mode.
    std::int32_t mode = 4;
    /// The chosen song; 0 or a number that names no suitable song is no choice.
    std::int32_t title = 0;
    std::optional<std::string> pattern;
    /// The player the card must belong to.
    std::optional<std::int64_t> user;
};

/// The card data of `choice.mode`: nothing when that key mode has no snapshot or the snapshot is
/// another player's. A missing song, pack, supplement or style falls back and never fails.
/// `archiveBase` prefixes jackets the resources do not name.
[[nodiscard]] std::optional<DjmaxCardData> djmaxCardData(const AppData& data, const DjmaxCardChoice& choice,
    const ClassStyles& styles, const RadarAxisLook& look, std::string_view archiveBase);

/// The colour of a "#RRGGBB" text: one leading "#" dropped, the rest read as hexadecimal, alpha
/// always opaque; nothing for a text that does not read.
[[nodiscard]] std::optional<QRgb> styleColor(std::string_view text);

/// The class family's colour in `styles`, or nothing.
[[nodiscard]] std::optional<QRgb> classColor(const ClassStyles& styles, std::string_view classText);

} // namespace djmax::ui
