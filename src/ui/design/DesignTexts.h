#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string_view>

namespace design {

/// The fixed texts of the design components, as QML's singleton `DesignTexts`.
class DesignTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString brandName READ brandName CONSTANT FINAL)
    Q_PROPERTY(QString brandShortName READ brandShortName CONSTANT FINAL)
    Q_PROPERTY(QString authorAvatar READ authorAvatar CONSTANT FINAL)
    Q_PROPERTY(QString authorAvatarPlaceholder READ authorAvatarPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString unreadMark READ unreadMark CONSTANT FINAL)
    Q_PROPERTY(QString currentChoice READ currentChoice CONSTANT FINAL)
    Q_PROPERTY(QString noHistory READ noHistory CONSTANT FINAL)
    Q_PROPERTY(QString firstQuery READ firstQuery CONSTANT FINAL)
    Q_PROPERTY(QString loginOrRegister READ loginOrRegister CONSTANT FINAL)
    Q_PROPERTY(QString loginNote READ loginNote CONSTANT FINAL)
    Q_PROPERTY(QString closeMessage READ closeMessage CONSTANT FINAL)

public:
    [[nodiscard]] static QString brandName();
    [[nodiscard]] static QString brandShortName();
    [[nodiscard]] static QString authorAvatar();
    [[nodiscard]] static QString authorAvatarPlaceholder();
    [[nodiscard]] static QString unreadMark();
    [[nodiscard]] static QString currentChoice();
    [[nodiscard]] static QString noHistory();
    [[nodiscard]] static QString firstQuery();
    [[nodiscard]] static QString loginOrRegister();
    [[nodiscard]] static QString loginNote();
    [[nodiscard]] static QString closeMessage();
    /// The game selector's notes: a game still in development, a room this account may not enter.
    [[nodiscard]] static QString inDevelopment();
    [[nodiscard]] static QString notForThisAccount();
    /// The game selector's shared rooms.
    [[nodiscard]] static QString lobbyRoom();
    [[nodiscard]] static QString communityRoom();
    [[nodiscard]] static QString eventsRoom();
    [[nodiscard]] static QString inboxRoom();
    /// The back-to-top button's name.
    [[nodiscard]] static QString backToTop();
    /// The login prompt's heading: on an osu! page, elsewhere.
    [[nodiscard]] static QString connectOsuAccount();
    [[nodiscard]] static QString signInAccount();
    /// core::format pattern of a curve's description: its points, the latest value and the unit.
    [[nodiscard]] static QString curveDescriptionPattern();
    /// The game selector's accessible name: the current game, and whether mail is unread.
    [[nodiscard]] static QString gameSelectorName(const QString& current, bool unread);

    /// A failed refresh's action (Qt-free): check the settings the failure names, or try again.
    static constexpr std::string_view kCheckSettings = "核对配置";
    static constexpr std::string_view kRetry = "重试";
};

} // namespace design
