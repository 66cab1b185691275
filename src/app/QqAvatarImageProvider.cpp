#include "app/QqAvatarImageProvider.h"

#include "app/JacketImageResponse.h"
#include "app/JacketLoad.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"

#include <exception>
#include <memory>
#include <utility>

namespace app {

QqAvatarImageProvider::QqAvatarImageProvider(
    std::function<QImage(const std::string& qq)> load, core::Scope::FailureHandler onFailure)
    : load_(std::move(load))
    , scope_(std::move(onFailure))
{
}

QQuickImageResponse* QqAvatarImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto load = std::make_shared<JacketLoad>();
    auto* response = new JacketImageResponse(load);
    // Every path hands an outcome over, so the engine always hears finished().
    load->attach(
        scope_.launch(core::Dispatchers::io(), [loadAvatar = load_, load, qq = id.toStdString(), requestedSize] {
            try {
                QImage image = loadAvatar(qq);
                if (image.isNull()) {
                    load->deliver({}, QStringLiteral("No avatar"));
                    return;
                }
                if (requestedSize.isValid() && !requestedSize.isEmpty()) {
                    image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                }
                load->deliver(image, {});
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
