#pragma once

#include <functional>
#include <string>

namespace core {

/// Keeps secret-store items of an earlier installation from being read: the app's data folder
/// starts empty after a reinstall while the secret store may not.
///
/// When the marker file at `markerPath` exists, nothing happens (its content is never read).
/// When it is known to be absent, `deleteItems` removes all of its owner's items, and then the
/// marker is written with the text "1". A failure of `deleteItems` passes through and no marker is
/// written, so the next call tries again. When the file system cannot tell (access denied, a loop
/// of links), IoError is thrown and nothing is deleted. Callers serialise calls for one marker.
void ensureInstallMarker(const std::string& markerPath, const std::function<void()>& deleteItems);

} // namespace core
