#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the osu! room's frame, for its QML as OsuRoomTexts.
class OsuRoomTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back READ back CONSTANT FINAL)

public:
    explicit OsuRoomTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString back();
};

} // namespace osu::ui
