#pragma once

#include <QRgb>

#include <array>
#include <string_view>

namespace cards {

/// The four colour themes of a share card.
enum class CardTheme { Silver, Gold, Sakura, Tech };

inline constexpr std::array<CardTheme, 4> CARD_THEMES { CardTheme::Silver, CardTheme::Gold, CardTheme::Sakura,
    CardTheme::Tech };

/// The colours of one theme, 0xAARRGGBB. `panel` is translucent, the others opaque.
struct CardColors {
    std::string_view label;
    bool dark = false;
    QRgb backgroundTop = 0;
    QRgb backgroundBottom = 0;
    QRgb panel = 0;
    QRgb ink = 0;
    QRgb muted = 0;
    QRgb line = 0;
    QRgb accent = 0;
    QRgb secondaryAccent = 0;
};

[[nodiscard]] const CardColors& cardColors(CardTheme theme);

} // namespace cards
