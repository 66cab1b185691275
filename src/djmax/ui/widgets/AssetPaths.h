#pragma once

#include <QString>
#include <QUrl>

#include <string_view>

namespace djmax::ui {

/// Where the DJMAX widgets find the shipped pictures: the resource directory's drawables, named
/// as their accessors are ("star_nm_1").
struct AssetPaths {
    /// The file of a drawable; empty for a name the app does not ship.
    [[nodiscard]] static QString drawable(std::string_view name);
    [[nodiscard]] static QUrl drawableUrl(std::string_view name);
};

} // namespace djmax::ui
