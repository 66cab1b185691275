#pragma once

#include <QRgb>

#include <functional>
#include <string>
#include <string_view>

namespace djmax::ui {

/// How the card names and colours its radar axes: the scores screens' short Chinese label and
/// axis colour for each theme, handed in so the card follows whatever those screens show.
struct RadarAxisLook {
    std::function<std::string(std::string_view axis)> label;
    std::function<QRgb(std::string_view axis, bool dark)> color;

    /// The key itself as its label, in the neutral axis colours.
    [[nodiscard]] static RadarAxisLook neutral();
};

} // namespace djmax::ui
