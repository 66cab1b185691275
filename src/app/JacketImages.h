#pragma once

#include "core/async/Scope.h"

class QQmlEngine;

namespace images {
class ImageLoaders;
}

namespace app {

/// Gives `engine` its jackets through the process's image loader, so every picture and tone gets
/// its caches, size caps and HTTPS rule: the provider "image://jackets/<address>" for pictures, and
/// the jacket pixel source of its PlatformUi for tones. `loaders` outlives the engine; `onFailure`
/// receives what escapes a picture's load task. Main thread, before any QML is loaded.
void installJacketImages(QQmlEngine& engine, images::ImageLoaders& loaders, core::Scope::FailureHandler onFailure);

} // namespace app
