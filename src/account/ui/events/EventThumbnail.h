#pragma once

#include "account/ui/events/EventsRoom.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::events {

/// One submitted score photo as a 96 dp square (scaled to fill and cropped around the centre,
/// 10 dp corners): its thumbnail is fetched through the room and decoded off Main. It draws and
/// takes nothing until a picture has loaded, and a new photo id keeps the old picture until the
/// new one has; a failed load changes nothing and says nothing.
class EventThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::events::EventsRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString photoId READ photoId WRITE setPhotoId NOTIFY photoIdChanged FINAL)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged FINAL)
    /// How many loads have ended, well or not.
    Q_PROPERTY(int finished READ finished NOTIFY finishedChanged FINAL)

public:
    explicit EventThumbnail(QQuickItem* parent = nullptr);
    ~EventThumbnail() override;

    [[nodiscard]] EventsRoom* room() const { return room_; }
    void setRoom(EventsRoom* room);
    [[nodiscard]] QString photoId() const { return photoId_; }
    void setPhotoId(const QString& id);
    [[nodiscard]] bool ready() const { return !image_.isNull(); }
    [[nodiscard]] const QImage& image() const { return image_; }
    [[nodiscard]] int finished() const { return finished_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void roomChanged();
    void photoIdChanged();
    void readyChanged();
    void finishedChanged();

private:
    void load();

    QPointer<EventsRoom> room_;
    QString photoId_;
    QImage image_;
    int finished_ = 0;
    // The load of the current id, in the room's scope; a newer id or room drops its outcome.
    std::unique_ptr<::ui::room::ScreenWork> work_;
};

} // namespace account::ui::events
