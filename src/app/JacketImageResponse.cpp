#include "app/JacketImageResponse.h"

#include <QQuickTextureFactory>

namespace app {

QQuickTextureFactory* JacketImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

void JacketImageResponse::complete(const QImage& image, const QString& error)
{
    image_ = image;
    error_ = error;
    Q_EMIT finished();
}

void JacketImageResponse::cancel()
{
    if (job_) {
        job_->cancel();
    }
}

} // namespace app
