#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace images {

class ImageLoader;

/// The process's one image loader, built on first use: from the factory the application installs
/// at start, or from the default factory when an image is asked for before that. Thread-safe.
class ImageLoaders {
public:
    using Factory = std::function<std::shared_ptr<ImageLoader>()>;

    explicit ImageLoaders(Factory defaultFactory);
    ImageLoaders(const ImageLoaders&) = delete;
    ImageLoaders& operator=(const ImageLoaders&) = delete;

    /// Installs `factory` for the first use. Throws InvalidState when the default loader has been
    /// built already; when a loader of an installed factory exists, it stays and `factory` is dropped.
    void setFactory(Factory factory);

    /// The loader, built now if this is the first use.
    [[nodiscard]] std::shared_ptr<ImageLoader> get();

private:
    std::mutex mutex_;
    Factory defaultFactory_;
    Factory factory_;
    std::shared_ptr<ImageLoader> loader_;
    bool builtByDefault_ = false;
};

} // namespace images
