#pragma once

#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"

#include <QImage>
#include <QSize>

#include <string>

namespace cards {
class CardTextMeasurer;
}

namespace osu::ui {

struct OsuCardArt;
struct OsuCardInput;
struct OsuCardOptions;

/// The pictures one render loaded; any of them may be missing (null).
struct OsuCardPictures {
    QImage avatar;
    QImage background;
    QImage backgroundBlur;
    QImage artwork;
    QImage artworkBlur;
};

/// The osu! profile card of `input` at `size` pixels: header, player block, performance box with the
/// rank's percentile, the four statistics, the score panel when `options` and the input have one,
/// and the footer; the background picture behind when `options.cover` and a picture is given.
/// `zoneId` dates the footer (the system's zone when empty). Pure drawing, any thread; throws
/// std::bad_alloc when the image cannot be made.
[[nodiscard]] QImage renderOsuCard(const OsuCardInput& input, const OsuCardOptions& options, cards::CardTheme theme,
    cards::CardLayout layout, QSize size, const OsuCardArt& art, const OsuCardPictures& pictures,
    const cards::CardTextMeasurer& measurer, const std::string& zoneId = {});

} // namespace osu::ui
