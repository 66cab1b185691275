#pragma once

#include <QColor>
#include <QGradient>

#include <functional>
#include <optional>

namespace cards {

/// How a card text looks, in card units. `gradient`, when set, paints the glyphs instead of `color`;
/// it is given the laid-out text's size and answers a gradient in the text's own coordinates.
struct CardTextStyle {
    QColor color;
    float size = 14;
    int weight = 400;
    bool boldFace = false;
    bool italic = false;
    float letterSpacing = 0;
    std::function<QLinearGradient(double width, double height)> gradient;
};

/// What a style merges over another: each set field wins.
struct CardTextExtra {
    std::optional<QColor> color;
    std::function<QLinearGradient(double width, double height)> gradient;
};

} // namespace cards
