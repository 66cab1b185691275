#pragma once

#include <QString>

namespace app {

/// What a run without a window tells the person who started it, since nothing else shows that
/// the app is up: that it runs headless and how to stop it. Empty on a platform with windows and
/// for the self-test, which ends by itself.
[[nodiscard]] QString headlessNotice(const QString& platformName, bool selfTest);

} // namespace app
