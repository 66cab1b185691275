#include "account/ui/events/EventThumbnail.h"

#include "account/events/EventThumbnails.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "ui/room/ScreenWork.h"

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

// The work's destructor drops the outcome of a load still running.
EventThumbnail::~EventThumbnail() = default;

void EventThumbnail::setRoom(EventsRoom* room)
{
    if (room_ != room) {
        room_ = room;
        work_.reset();
        if (room_ != nullptr) {
            work_ = std::make_unique<::ui::room::ScreenWork>(
                room_->scope(), ::ui::room::FailureTexts {}, room_->report());
        }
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
    if (work_ == nullptr) {
        return;
    }
    if (photoId_.isEmpty()) {
        work_->cancel();
        return;
    }
    EventsRoom* room = room_;
    core::Scope* scope = &room->scope();
    const std::string id = photoId_.toStdString();
    // The room goes only after the pages that show its thumbnails, and with them these loads.
    work_->start(
        [room, scope, id] {
            try {
                const core::json::Value answer = room->fetch(account::events::thumbnailPath(id));
                if (!answer.isObject()) {
                    return QImage();
                }
                core::Bitmap bitmap = scope
                                          ->async(core::Dispatchers::compute(),
                                              [&answer] { return account::events::decodeThumbnail(answer); })
                                          .await();
                QImage picture(bitmap.width, bitmap.height, QImage::Format_ARGB32_Premultiplied);
                for (std::int32_t row = 0; !picture.isNull() && row < bitmap.height; ++row) {
                    std::memcpy(picture.scanLine(row),
                        bitmap.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width),
                        static_cast<std::size_t>(bitmap.width) * 4);
                }
                return picture;
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                // A thumbnail that does not load is left out without a word.
                return QImage();
            }
        },
        [this](QImage picture) {
            if (!picture.isNull()) {
                const bool was = !image_.isNull();
                image_ = std::move(picture);
                setImplicitSize(96, 96);
                update();
                if (!was) {
                    Q_EMIT readyChanged();
                }
            }
            ++finished_;
            Q_EMIT finishedChanged();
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
