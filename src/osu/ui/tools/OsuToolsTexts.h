#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the osu! room's tools tab, for its C++ item builder.
class OsuToolsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OsuToolsTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString analysis();
    [[nodiscard]] static QString preview();
    [[nodiscard]] static QString search();
    [[nodiscard]] static QString history();
    [[nodiscard]] static QString profileCard();
};

} // namespace osu::ui
