#pragma once

#include "osu/ui/presentation/ArtworkCache.h"
#include "osu/ui/presentation/ArtworkLoad.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace osu::ui {

class ArtworkService;

/// The pictures of a score card's background: the artwork cropped to fill the item, and its
/// blurred copy over it, unseen in the upper half and fading in to full strength at the foot. It
/// loads the artwork through its service at the size buckets of its size in pixels, anew whenever
/// the address, a bucket, the reload key, the source or the service changes (a new address or
/// bucket drops the picture shown at once); while it loads, after a failure and without an
/// allowed address it draws nothing, and the card's own fill and scrim show. Main thread.
class ScoreArtworkView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("osu/ui/presentation/ArtworkService.h")
    Q_PROPERTY(osu::ui::ArtworkService* service READ service WRITE setService NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY inputsChanged FINAL)
    /// Raised by the card's retry: loads again, keeping the picture shown meanwhile.
    Q_PROPERTY(int reloadKey READ reloadKey WRITE setReloadKey NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool privateServer READ privateServer WRITE setPrivateServer NOTIFY inputsChanged FINAL)
    /// An artwork is shown.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(int widthBucket READ widthBucket NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int heightBucket READ heightBucket NOTIFY inputsChanged FINAL)

public:
    explicit ScoreArtworkView(QQuickItem* parent = nullptr);
    ~ScoreArtworkView() override;

    [[nodiscard]] ArtworkService* service() const { return service_; }
    void setService(ArtworkService* service);
    [[nodiscard]] QString url() const { return url_; }
    void setUrl(const QString& url);
    [[nodiscard]] int reloadKey() const { return reloadKey_; }
    void setReloadKey(int key);
    [[nodiscard]] bool privateServer() const { return privateServer_; }
    void setPrivateServer(bool privateServer);
    [[nodiscard]] bool loaded() const { return pair_.has_value(); }
    [[nodiscard]] int widthBucket() const { return widthBucket_; }
    [[nodiscard]] int heightBucket() const { return heightBucket_; }

    /// The part of a picture of `source` that covers an item of `target` with its aspect kept,
    /// centred.
    [[nodiscard]] static QRectF cropRect(QSizeF source, QSizeF target);
    /// `blur` with each row faded as it falls in an item cropped to `crop`: clear in the item's
    /// upper half, then opaque towards its foot.
    [[nodiscard]] static QImage fadedBlur(const QImage& blur, const QRectF& crop);

Q_SIGNALS:
    void inputsChanged();
    void loadedChanged();
    /// A load started (false) or every candidate failed (true).
    void failedChange(bool failed);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    void follow();
    void setPair(std::optional<ArtworkPair> pair);

    QPointer<ArtworkService> service_;
    QString url_;
    int reloadKey_ = 0;
    bool privateServer_ = false;
    int widthBucket_ = 0;
    int heightBucket_ = 0;

    /// What the running load was started for.
    struct Keys {
        std::string target;
        int width = 0;
        int height = 0;
        int reloadKey = 0;
        bool privateServer = false;
        ArtworkService* service = nullptr;
        bool operator==(const Keys&) const = default;
    };
    std::optional<Keys> started_;
    /// The load, made with the service; a new load drops the outcome of the one before.
    ::ui::room::ScreenWork* work_ = nullptr;
    std::optional<ArtworkPair> pair_;
    bool pictureChanged_ = false;
};

} // namespace osu::ui
