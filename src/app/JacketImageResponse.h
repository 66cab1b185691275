#pragma once

#include "core/async/Job.h"

#include <QImage>
#include <QQuickImageResponse>
#include <QString>

#include <optional>

namespace app {

/// One image request of JacketImageProvider. Lives on the UI thread; its load task hands the
/// result back there, and a response that is already gone is skipped.
class JacketImageResponse final : public QQuickImageResponse {
    Q_OBJECT

public:
    JacketImageResponse() = default;

    [[nodiscard]] QQuickTextureFactory* textureFactory() const override;
    [[nodiscard]] QString errorString() const override { return error_; }

    /// The task that loads the image; cancel() stops it.
    void attach(core::Job job) { job_ = std::move(job); }
    /// Takes the outcome and signals that the response is done; called once.
    void complete(const QImage& image, const QString& error);

public Q_SLOTS:
    void cancel() override;

private:
    std::optional<core::Job> job_;
    QImage image_;
    QString error_;
};

} // namespace app
