#include "app/JacketImageResponse.h"

#include "app/JacketLoad.h"

#include <QQuickTextureFactory>

#include <utility>

namespace app {

JacketImageResponse::JacketImageResponse(std::shared_ptr<JacketLoad> load)
    : load_(std::move(load))
{
    load_->bind(this);
}

JacketImageResponse::~JacketImageResponse()
{
    load_->forget();
}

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
    load_->cancel();
}

} // namespace app
