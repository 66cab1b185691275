#include "ui/images/ImageLoaders.h"

#include "core/Failure.h"
#include "ui/images/ImageLoader.h"

#include <utility>

namespace images {

ImageLoaders::ImageLoaders(Factory defaultFactory)
    : defaultFactory_(std::move(defaultFactory))
{
}

void ImageLoaders::setFactory(Factory factory)
{
    std::lock_guard lock(mutex_);
    if (loader_ != nullptr) {
        core::check(!builtByDefault_);
        return;
    }
    factory_ = std::move(factory);
}

std::shared_ptr<ImageLoader> ImageLoaders::get()
{
    std::lock_guard lock(mutex_);
    if (loader_ == nullptr) {
        builtByDefault_ = !factory_;
        loader_ = builtByDefault_ ? defaultFactory_() : factory_();
    }
    return loader_;
}

} // namespace images
