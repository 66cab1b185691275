#pragma once

class QWindow;

namespace ui {

/// The window on top of the app, over which a dialog (a file chooser, a save dialog) is shown:
/// starting from the modal window, else the focused one, else the first shown top-level window,
/// it follows shown windows that sit on it (their transient parent) to the last. Only windows
/// that are shown and not minimised count; null when the app shows none. Main thread.
[[nodiscard]] QWindow* topViewController();

} // namespace ui
