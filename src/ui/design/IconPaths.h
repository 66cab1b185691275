#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace design {

/// Where the shipped Material icons are: SVG files named by style and name ("filled/info") in
/// the icons folder of the shipped resources, SCORVANE_RESOURCES when it is set and not empty,
/// else the build's resources folder.
struct IconPaths {
    /// The shipped resources folder.
    [[nodiscard]] static std::string resourceDirectory();
    /// The SVG file of an icon.
    [[nodiscard]] static QString icon(std::string_view name);
};

} // namespace design
