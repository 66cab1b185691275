#include "osu/ui/presentation/ScoreArtworkView.h"

#include "osu/ui/presentation/ArtworkMath.h"
#include "osu/ui/presentation/ArtworkService.h"

#include "osu/online/OfficialImages.h"

#include "ui/room/ScreenWork.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>

namespace osu::ui {

ScoreArtworkView::ScoreArtworkView(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

// The work goes with the item, and a running load with it.
ScoreArtworkView::~ScoreArtworkView() = default;

void ScoreArtworkView::setService(ArtworkService* service)
{
    if (service == service_) {
        return;
    }
    service_ = service;
    delete work_;
    work_ = service_ != nullptr ? service_->makeWork({}, this) : nullptr;
    follow();
}

void ScoreArtworkView::setUrl(const QString& url)
{
    if (url != url_) {
        url_ = url;
        follow();
    }
}

void ScoreArtworkView::setReloadKey(int key)
{
    if (key != reloadKey_) {
        reloadKey_ = key;
        follow();
    }
}

void ScoreArtworkView::setPrivateServer(bool privateServer)
{
    if (privateServer != privateServer_) {
        privateServer_ = privateServer;
        follow();
    }
}

void ScoreArtworkView::componentComplete()
{
    QQuickItem::componentComplete();
    follow();
}

void ScoreArtworkView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        pictureChanged_ = true;
        follow();
        update();
    }
}

void ScoreArtworkView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        follow();
    }
}

void ScoreArtworkView::follow()
{
    if (!isComponentComplete()) {
        return;
    }
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    widthBucket_ = artworkWidthBucket(width() * ratio);
    heightBucket_ = artworkHeightBucket(height() * ratio);
    std::string target;
    if (service_ != nullptr && !url_.isEmpty()) {
        target = service_->hosts().artworkUrl(url_.toStdString()).value_or(std::string());
    }
    const Keys keys { target, widthBucket_, heightBucket_, reloadKey_, privateServer_, service_.data() };
    if (started_ == keys) {
        return;
    }
    // Another picture or size: what shows goes at once. A reload keeps it while it loads.
    if (!started_ || started_->target != keys.target || started_->width != keys.width || started_->height != keys.height
        || started_->privateServer != keys.privateServer || started_->service != keys.service) {
        setPair(std::nullopt);
    }
    started_ = keys;
    Q_EMIT inputsChanged();
    if (work_ != nullptr) {
        work_->cancel();
    }
    if (service_ == nullptr || work_ == nullptr || target.empty() || widthBucket_ == 0 || heightBucket_ == 0) {
        return;
    }
    Q_EMIT failedChange(false);
    work_->start(service_->artworkLoad({ target, widthBucket_, heightBucket_, privateServer_ }),
        [this](std::optional<ArtworkPair> pair) {
            if (pair) {
                setPair(std::move(pair));
            } else {
                Q_EMIT failedChange(true);
            }
        });
}

void ScoreArtworkView::setPair(std::optional<ArtworkPair> pair)
{
    const bool was = pair_.has_value();
    pair_ = std::move(pair);
    pictureChanged_ = true;
    update();
    if (was != pair_.has_value()) {
        Q_EMIT loadedChanged();
    }
}

QRectF ScoreArtworkView::cropRect(QSizeF source, QSizeF target)
{
    if (source.isEmpty() || target.isEmpty()) {
        return {};
    }
    const qreal scale = std::min(source.width() / target.width(), source.height() / target.height());
    const QSizeF shown(target.width() * scale, target.height() * scale);
    return { (source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2, shown.width(),
        shown.height() };
}

QImage ScoreArtworkView::fadedBlur(const QImage& blur, const QRectF& crop)
{
    QImage faded = blur.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (faded.isNull() || crop.height() <= 0) {
        return faded;
    }
    for (int y = 0; y < faded.height(); ++y) {
        // Where the middle of the row falls in the item, 0 at its top and 1 at its foot.
        const qreal place = (y + 0.5 - crop.top()) / crop.height();
        const qreal alpha = std::clamp((place - 0.5) / 0.5, 0.0, 1.0);
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            const QRgb pixel = line[x];
            const auto scaled = [alpha](int channel) { return static_cast<int>(std::lround(channel * alpha)); };
            line[x] = qRgba(scaled(qRed(pixel)), scaled(qGreen(pixel)), scaled(qBlue(pixel)), scaled(qAlpha(pixel)));
        }
    }
    return faded;
}

QSGNode* ScoreArtworkView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!pair_ || width() <= 0 || height() <= 0 || window() == nullptr) {
        delete old;
        return nullptr;
    }
    auto* root = old;
    if (root == nullptr || pictureChanged_) {
        delete old;
        root = new QSGNode();
        const QRectF bounds(0, 0, width(), height());
        const QRectF clearCrop = cropRect(pair_->clear.size(), bounds.size());
        const QRectF blurCrop = cropRect(pair_->blur.size(), bounds.size());
        for (const auto& [image, crop] :
            { std::pair(pair_->clear, clearCrop), std::pair(fadedBlur(pair_->blur, blurCrop), blurCrop) }) {
            QSGImageNode* node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(image));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            node->setSourceRect(crop);
            node->setRect(bounds);
            root->appendChildNode(node);
        }
        pictureChanged_ = false;
    }
    return root;
}

} // namespace osu::ui
