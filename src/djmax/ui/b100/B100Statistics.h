#pragma once

#include <QString>

#include <array>

namespace djmax::ui {

struct B100Input;

/// One statistics tile of the image's header.
struct B100Tile {
    QString label;
    QString value;

    friend bool operator==(const B100Tile&, const B100Tile&) = default;
};

/// The six tiles: the DJ POWER subtotals of both halves, their entry lines, the mean rate, the
/// perfect plays and the max combos that are not perfect.
[[nodiscard]] std::array<B100Tile, 6> b100Statistics(const B100Input& input);

} // namespace djmax::ui
