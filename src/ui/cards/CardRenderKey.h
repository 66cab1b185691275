#pragma once

#include "ui/cards/CardLayout.h"

#include <string>

namespace cards {

/// What one card render is for: the text form of everything the picture shows besides its layout,
/// the layout, and whether the smaller image (the design size instead of twice it) was asked for.
struct CardRenderKey {
    std::string input;
    CardLayout layout = CardLayout::Portrait;
    bool smaller = false;

    [[nodiscard]] bool operator==(const CardRenderKey&) const = default;
};

} // namespace cards
