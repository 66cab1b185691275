#include "app/JacketImages.h"

#include "app/JacketImageProvider.h"
#include "app/JacketPixels.h"
#include "ui/design/PlatformUi.h"

#include <QQmlEngine>

#include <utility>

namespace app {

void installJacketImages(QQmlEngine& engine, images::ImageLoaders& loaders, core::Scope::FailureHandler onFailure)
{
    // The engine takes the provider over.
    engine.addImageProvider(QStringLiteral("jackets"), new JacketImageProvider(loaders, std::move(onFailure)));
    design::PlatformUi::of(engine)->setJacketPixels(
        [&loaders](const std::string& url) { return jacketPixels(loaders, url); });
}

} // namespace app
