#pragma once

#include <QObject>

namespace design {

/// Where an inherited attached value (the theme, the page insets) comes from for `object`: its
/// parent item, or the popup whose content it is (and the popup's parent item), or its window.
/// The content of a popup hangs under the window's overlay, so following the popup keeps it in
/// the subtree it belongs to.
[[nodiscard]] QObject* attachedParentOf(QObject* object);

} // namespace design
