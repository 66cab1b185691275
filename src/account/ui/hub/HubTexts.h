#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui {

/// The account hub's fixed labels for QML, as the singleton `HubTexts`.
class HubTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString guest READ guest CONSTANT FINAL)
    Q_PROPERTY(QString signOut READ signOut CONSTANT FINAL)
    Q_PROPERTY(QString signIn READ signIn CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString restrictedNote READ restrictedNote CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString guest();
    [[nodiscard]] static QString signOut();
    [[nodiscard]] static QString signIn();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString restrictedNote();
    /// The closed room's heading, "此账号暂未开放 <game>", and an open one's button, "进入 <game>".
    [[nodiscard]] static QString restrictedHeading(const QString& game);
    [[nodiscard]] static QString enterGame(const QString& game);
    /// The refresh button of the switches: while it runs, and otherwise.
    [[nodiscard]] static QString refreshing();
    [[nodiscard]] static QString refreshAccess();
};

} // namespace account::ui
