#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the osu! room's own tab, for its QML as OsuMineTexts.
class OsuMineTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString qqAvatar READ qqAvatar CONSTANT FINAL)

public:
    explicit OsuMineTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString qqAvatar();
    [[nodiscard]] static QString accountSection();
    [[nodiscard]] static QString accountCenter();
    [[nodiscard]] static QString api();
    [[nodiscard]] static QString recordsSection();
    [[nodiscard]] static QString history();
    [[nodiscard]] static QString settingsSection();
    [[nodiscard]] static QString appearance();
    [[nodiscard]] static QString about();
    [[nodiscard]] static QString guest();
    [[nodiscard]] static QString guestNote();
    [[nodiscard]] static QString notConnected();
};

} // namespace osu::ui
