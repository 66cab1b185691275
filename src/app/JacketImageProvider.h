#pragma once

#include "core/async/Scope.h"

#include <QQuickAsyncImageProvider>

namespace images {
class ImageLoaders;
}

namespace app {

/// Serves "image://jackets/<address>" to QML from the process's image loader, off the UI thread.
/// The address is percent-encoded as one segment (encodeURIComponent), so its own "?" and "/"
/// stay part of the id. A failed load gives an error the Image shows as its Error status.
class JacketImageProvider final : public QQuickAsyncImageProvider {
public:
    /// `onFailure` receives what escapes a load task; loads never throw, so it stays unused in practice.
    JacketImageProvider(images::ImageLoaders& loaders, core::Scope::FailureHandler onFailure);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    images::ImageLoaders& loaders_;
    core::Scope scope_;
};

} // namespace app
