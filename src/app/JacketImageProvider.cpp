#include "app/JacketImageProvider.h"

#include "app/JacketImageResponse.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <QPointer>
#include <QUrl>

#include <exception>
#include <utility>

namespace app {

JacketImageProvider::JacketImageProvider(images::ImageLoaders& loaders, core::Scope::FailureHandler onFailure)
    : loaders_(loaders)
    , scope_(std::move(onFailure))
{
}

QQuickImageResponse* JacketImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto* response = new JacketImageResponse();
    const QPointer<JacketImageResponse> target(response);
    const std::string url = QUrl::fromPercentEncoding(id.toUtf8()).toStdString();
    // Every path hands a result to Main, so the engine always hears finished().
    response->attach(scope_.launch(core::Dispatchers::io(), [&loaders = loaders_, target, url, requestedSize] {
        const auto handBack = [target](const QImage& image, const QString& error) {
            core::Dispatchers::main().post([target, image, error] {
                if (target) {
                    target->complete(image, error);
                }
            });
        };
        try {
            handBack(loaders.get()->load(url, requestedSize), {});
        } catch (const core::Cancelled&) {
            handBack({}, QStringLiteral("Cancelled"));
            throw;
        } catch (const std::exception& failure) {
            handBack({}, QString::fromUtf8(failure.what()));
        }
    }));
    return response;
}

} // namespace app
