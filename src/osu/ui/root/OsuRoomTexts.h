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
    [[nodiscard]] static QString analysis();
    [[nodiscard]] static QString account();
    [[nodiscard]] static QString appearance();
    [[nodiscard]] static QString history();
    [[nodiscard]] static QString api();
    [[nodiscard]] static QString scoreDetail();
    [[nodiscard]] static QString search();
    [[nodiscard]] static QString mapDetail();
    [[nodiscard]] static QString preview();
    [[nodiscard]] static QString profileCard();
    [[nodiscard]] static QString about();
    [[nodiscard]] static QString homeTab();
    [[nodiscard]] static QString scoresTab();
    [[nodiscard]] static QString toolboxTab();
    [[nodiscard]] static QString mineTab();
    [[nodiscard]] static QString inDevelopment();
    /// The in-development note under a page's title.
    [[nodiscard]] static QString inPreparation(const QString& title);
};

} // namespace osu::ui
