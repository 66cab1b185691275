#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QString>

#include <memory>

namespace app {

class JacketLoad;

/// One image request of JacketImageProvider. Qt makes it on one of its image reader threads and
/// cancels and deletes it there; its load runs on an I/O worker and reaches it only through the
/// JacketLoad both share, which posts the outcome to the response's own thread.
class JacketImageResponse final : public QQuickImageResponse {
    Q_OBJECT

public:
    explicit JacketImageResponse(std::shared_ptr<JacketLoad> load);
    ~JacketImageResponse() override;

    [[nodiscard]] QQuickTextureFactory* textureFactory() const override;
    [[nodiscard]] QString errorString() const override { return error_; }

    /// Takes the outcome and signals that the response is done; on the response's thread, once.
    void complete(const QImage& image, const QString& error);

public Q_SLOTS:
    void cancel() override;

private:
    std::shared_ptr<JacketLoad> load_;
    QImage image_;
    QString error_;
};

} // namespace app
