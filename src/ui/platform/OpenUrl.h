#pragma once

#include <functional>
#include <string>

namespace ui {

/// The one way an address leaves the app: an https, http or mailto link (see
/// core::isOpenableLink) goes to the desktop (its default browser or mail program, through the
/// OpenURI portal inside a sandbox). Anything else, or an address the desktop refuses, calls
/// `onFailure` before this returns. Main thread.
void openUrl(const std::string& url, const std::function<void()>& onFailure);

/// Whether openUrl would hand `url` to the desktop at all.
[[nodiscard]] bool canOpenUrl(const std::string& url);

/// The app's own page in the system settings. The desktop has none to link to, so `onFailure`
/// runs at once and the caller tells the user where to look instead.
void openAppSettings(const std::function<void()>& onFailure);

} // namespace ui
