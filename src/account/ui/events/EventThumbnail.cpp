#include "account/ui/events/EventThumbnail.h"

#include "account/events/EventThumbnails.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace account::ui::events {

EventThumbnail::EventThumbnail(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setImplicitSize(0, 0);
    setAntialiasing(true);
}

EventThumbnail::~EventThumbnail()
{
    *alive_ = false;
}

void EventThumbnail::setRoom(EventsRoom* room)
{
    if (room_ != room) {
        room_ = room;
        Q_EMIT roomChanged();
        load();
    }
}

void EventThumbnail::setPhotoId(const QString& id)
{
    if (photoId_ != id) {
        photoId_ = id;
        Q_EMIT photoIdChanged();
        load();
    }
}

void EventThumbnail::load()
{
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    if (room_ == nullptr || photoId_.isEmpty()) {
        return;
    }
    EventsRoom* room = room_;
    auto alive = alive_;
    QPointer<EventThumbnail> self(this);
    const std::string id = photoId_.toStdString();
    core::Scope& scope = room->scope();
    // The room goes only after the pages that show its thumbnails, and with them these loads.
    scope.launch(core::Dispatchers::io(), [room, alive, self, id, &scope] {
        if (!*alive) {
            return;
        }
        QImage picture;
        try {
            const core::json::Value answer = room->fetch(account::events::thumbnailPath(id));
            if (answer.isObject()) {
                core::Bitmap bitmap = scope
                                          .async(core::Dispatchers::compute(),
                                              [&answer] { return account::events::decodeThumbnail(answer); })
                                          .await();
                picture = QImage(bitmap.width, bitmap.height, QImage::Format_ARGB32_Premultiplied);
                for (std::int32_t row = 0; !picture.isNull() && row < bitmap.height; ++row) {
                    std::memcpy(picture.scanLine(row),
                        bitmap.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width),
                        static_cast<std::size_t>(bitmap.width) * 4);
                }
            }
        } catch (const core::Cancelled&) {
            return;
        } catch (...) {
            // A thumbnail that does not load is left out without a word.
            picture = QImage();
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, alive, picture = std::move(picture)] {
                if (!self || !*alive) {
                    return;
                }
                if (!picture.isNull()) {
                    const bool was = !self->image_.isNull();
                    self->image_ = picture;
                    self->setImplicitSize(96, 96);
                    self->update();
                    if (!was) {
                        Q_EMIT self->readyChanged();
                    }
                }
                ++self->finished_;
                Q_EMIT self->finishedChanged();
            },
            Qt::QueuedConnection);
    });
}

void EventThumbnail::paint(QPainter* painter)
{
    if (image_.isNull()) {
        return;
    }
    const QRectF box = boundingRect();
    QPainterPath clip;
    clip.addRoundedRect(box, 10, 10);
    painter->setClipPath(clip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Fill the square and crop around the centre.
    const double scale = std::max(box.width() / image_.width(), box.height() / image_.height());
    const QSizeF drawn(image_.width() * scale, image_.height() * scale);
    const QRectF target(
        box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
    painter->drawImage(target, image_);
}

} // namespace account::ui::events
