/*
 * Shows the latest image of a store as a circle. follow() ties the item to the current store: it
 * drops the old subscription and scope, clears the picture, subscribes on the main dispatcher and
 * starts the store's page work on the io dispatcher. Images arrive in show(), which keeps the
 * bitmap for paint().
 */
#include "ui/design/AvatarImage.h"

#include "core/AuthorAvatarStore.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <exception>

namespace design {

AvatarImage::AvatarImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

AvatarImage::~AvatarImage()
{
    // The callback captures this, so it is cut off before the members are destroyed.
    subscription_.cancel();
}

void AvatarImage::setStore(const AvatarStoreHandle& store)
{
    if (store_ == store) {
        return;
    }
    store_ = store;
    Q_EMIT storeChanged();
    // Before completion the store is only noted; componentComplete() then follows it once.
    if (isComponentComplete()) {
        follow();
    }
}

void AvatarImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    follow();
}

void AvatarImage::follow()
{
    subscription_.cancel();
    // The page's work of the previous store stops with its scope.
    pageScope_ = std::make_unique<core::Scope>(PlatformUi::scopeFor(*this));
    // Cleared after the old subscription is cancelled, so the previous store's picture does not
    // stay under the new one, or under none.
    show(std::nullopt);
    core::AuthorAvatarStore* store = store_.store();
    if (store == nullptr) {
        return;
    }
    subscription_ = store->image().subscribe(
        core::Dispatchers::main(), [this](const std::optional<core::AuthorAvatarImage>& image) { show(image); });
    // The task holds a plain pointer, so the store has to outlive it.
    pageScope_->launch(core::Dispatchers::io(), [store] { store->onPageOpened(); });
}

void AvatarImage::show(const std::optional<core::AuthorAvatarImage>& image)
{
    const bool wasLoaded = loaded();
    bitmap_ = image ? image->bitmap : nullptr;
    // Only a change between having and lacking an image is signalled; one picture replacing
    // another just repaints.
    if (loaded() != wasLoaded) {
        Q_EMIT loadedChanged();
    }
    update();
}

void AvatarImage::paint(QPainter* painter)
{
    if (bitmap_ == nullptr || bitmap_->width <= 0 || bitmap_->height <= 0) {
        return;
    }
    // QImage wraps the pixels without copying them, so bitmap_ must stay alive during the drawing.
    // No line length is passed, so rows must be packed at four bytes a pixel.
    const QImage image(reinterpret_cast<const uchar*>(bitmap_->pixels.data()), bitmap_->width, bitmap_->height,
        QImage::Format_ARGB32_Premultiplied);
    // Centre crop: the image's shorter side fills the item.
    const QRectF target(0, 0, width(), height());
    // The larger ratio wins, so the item is covered in both directions. A 200 by 100 image in a 50
    // by 50 item gives max(0.25, 0.5) = 0.5, a crop of 100 by 100 and a source starting at x 50, y
    // 0.
    const double scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF cropped(target.width() / scale, target.height() / scale);
    const QRectF source(
        QPointF((image.width() - cropped.width()) / 2, (image.height() - cropped.height()) / 2), cropped);
    QPainterPath circle;
    circle.addEllipse(target);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    painter->drawImage(target, image, source);
}

} // namespace design
