#pragma once

#include "djmax/ui/library/LibraryState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// What a library page loaded by the DJMAX room uses to reach the room's one library state.
class RoomLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(djmax::ui::LibraryState* state READ state NOTIFY roomChanged FINAL)

public:
    explicit RoomLibrary(QObject* parent = nullptr);

    [[nodiscard]] QObject* room() const { return room_; }
    void setRoom(QObject* room);
    [[nodiscard]] LibraryState* state() const { return LibraryState::of(room_); }

Q_SIGNALS:
    void roomChanged();

private:
    QPointer<QObject> room_;
};

} // namespace djmax::ui
