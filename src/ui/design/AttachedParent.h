#pragma once

#include <QObject>

namespace design {

/// Where an inherited attached value (the theme, the page insets) comes from for `object`: its
/// parent item, or the popup whose content it is, or its window. A popup inherits from the item
/// that declares it (else from its parent item): its content hangs under the window's overlay, and
/// a popup placed over the whole window has the overlay as its parent item, so following the
/// declaring item keeps it in the subtree it belongs to.
[[nodiscard]] QObject* attachedParentOf(QObject* object);

} // namespace design
