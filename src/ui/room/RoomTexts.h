#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui::room {

/// The fixed texts of the game-neutral room, as QML's singleton `RoomTexts`.
class RoomTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What a screen's work says of a failure its area does not expect.
    [[nodiscard]] static QString workFailed();
};

} // namespace ui::room
