#include "app/JacketImageProvider.h"

#include "app/JacketImageResponse.h"
#include "app/JacketLoad.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <QUrl>

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace app {

JacketImageProvider::JacketImageProvider(images::ImageLoaders& loaders, core::Scope::FailureHandler onFailure)
    : loaders_(loaders)
    , scope_(std::move(onFailure))
{
}

QQuickImageResponse* JacketImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto load = std::make_shared<JacketLoad>();
    auto* response = new JacketImageResponse(load);
    std::string url = QUrl::fromPercentEncoding(id.toUtf8()).toStdString();
    // Every path hands an outcome over, so the engine always hears finished().
    load->attach(
        scope_.launch(core::Dispatchers::io(), [&loaders = loaders_, load, url = std::move(url), requestedSize] {
            try {
                load->deliver(loaders.get()->load(url, requestedSize), {});
            } catch (const core::Cancelled&) {
                load->deliver({}, QStringLiteral("Cancelled"));
                throw;
            } catch (const std::exception& failure) {
                load->deliver({}, QString::fromUtf8(failure.what()));
            }
        }));
    return response;
}

} // namespace app
