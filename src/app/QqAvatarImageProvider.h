#pragma once

#include "core/async/Scope.h"

#include <QImage>
#include <QQuickAsyncImageProvider>

#include <functional>
#include <string>

namespace app {

/// Serves "image://qq-avatars/<QQ number>" to QML: the player's QQ avatar, loaded off the UI thread.
/// A number without an avatar gives an error, which the Image shows as its Error status.
class QqAvatarImageProvider final : public QQuickAsyncImageProvider {
public:
    /// `load` gives the avatar of a QQ number, null when there is none; it blocks an I/O worker and
    /// ends with the running task's cancellation (QqAvatars::load in the app).
    QqAvatarImageProvider(std::function<QImage(const std::string& qq)> load, core::Scope::FailureHandler onFailure);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    std::function<QImage(const std::string& qq)> load_;
    core::Scope scope_;
};

} // namespace app
