#pragma once

#include <QStringList>

namespace ui::web {

/// `arguments` without the web engine's switches that open its developer tools to others
/// (remote debugging, opening the tools for every page), in any of Chromium's spellings.
[[nodiscard]] QStringList withoutDeveloperToolSwitches(const QStringList& arguments);

/// Keeps the web engine's developer tools shut in a release build: drops
/// QTWEBENGINE_REMOTE_DEBUGGING and those switches from QTWEBENGINE_CHROMIUM_FLAGS and from the
/// app's own arguments, which the engine reads too. Call before the application object exists.
/// A debug build leaves everything as it is.
void closeDeveloperTools(int& argc, char** argv);

} // namespace ui::web
