#pragma once

#include <QUrl>

#include <string>

namespace design {
class PlatformUi;
}

namespace app {

class DesktopAppearance;

/// Keeps the screens' PlatformUi in step with the desktop's light or dark preference and its wish
/// for less motion: copies the current answers now and every later change, for as long as both live.
void followDesktop(DesktopAppearance& appearance, design::PlatformUi& platform);

/// The app icon among the shipped files under `resourceDirectory`, as an image source; empty when
/// it is missing or does not decode.
[[nodiscard]] QUrl appIconSource(const std::string& resourceDirectory);

} // namespace app
