/*
 * Declares the lobby's texts once for both QML and C++. The getters from back() to confirm() each
 * back a property of the same name, which QML reads from the singleton. The ones after them have
 * no property and are not invokable, so QML gets those texts only through C++ code that passes
 * them on. The properties are CONSTANT and have no change signal, so a binding would not notice a
 * text that changed at run time. A new label for QML needs a property, a declaration and a
 * definition.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui::lobby {

/// The lobby pages' fixed labels for QML, as the singleton `LobbyPageTexts`.
class LobbyPageTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString reload READ reload CONSTANT FINAL)
    Q_PROPERTY(QString copyPassword READ copyPassword CONSTANT FINAL)
    Q_PROPERTY(QString editRoom READ editRoom CONSTANT FINAL)
    Q_PROPERTY(QString extend READ extend CONSTANT FINAL)
    Q_PROPERTY(QString closeRoom READ closeRoom CONSTANT FINAL)
    Q_PROPERTY(QString leave READ leave CONSTANT FINAL)
    Q_PROPERTY(QString members READ members CONSTANT FINAL)
    Q_PROPERTY(QString owner READ owner CONSTANT FINAL)
    Q_PROPERTY(QString remove READ remove CONSTANT FINAL)
    Q_PROPERTY(QString refresh READ refresh CONSTANT FINAL)
    Q_PROPERTY(QString listNote READ listNote CONSTANT FINAL)
    Q_PROPERTY(QString allGames READ allGames CONSTANT FINAL)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString search READ search CONSTANT FINAL)
    Q_PROPERTY(QString createRoom READ createRoom CONSTANT FINAL)
    Q_PROPERTY(QString myRoom READ myRoom CONSTANT FINAL)
    Q_PROPERTY(QString mode READ mode CONSTANT FINAL)
    Q_PROPERTY(QString titlePlaceholder READ titlePlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString roomNamePlaceholder READ roomNamePlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString passwordPlaceholder READ passwordPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString passwordNote READ passwordNote CONSTANT FINAL)
    Q_PROPERTY(QString notePlaceholder READ notePlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString slotsNote READ slotsNote CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString confirm READ confirm CONSTANT FINAL)

public:
    using QObject::QObject;

    // The getters are static so that C++ can call them without the singleton, and a property's
    // READ accepts a static member as well.
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString reload();
    [[nodiscard]] static QString copyPassword();
    [[nodiscard]] static QString editRoom();
    [[nodiscard]] static QString extend();
    [[nodiscard]] static QString closeRoom();
    [[nodiscard]] static QString leave();
    [[nodiscard]] static QString members();
    [[nodiscard]] static QString owner();
    // The short "移除"; removeMember() is the longer "移除成员".
    [[nodiscard]] static QString remove();
    // Names the lobby in its text ("刷新大厅"), so it does not fit as a general refresh label.
    [[nodiscard]] static QString refresh();
    [[nodiscard]] static QString listNote();
    [[nodiscard]] static QString allGames();
    [[nodiscard]] static QString searchPlaceholder();
    [[nodiscard]] static QString search();
    // Says "创建房间", while createPlay() says "创建约玩". They are separate texts, and only this one is a
    // property.
    [[nodiscard]] static QString createRoom();
    [[nodiscard]] static QString myRoom();
    [[nodiscard]] static QString mode();
    [[nodiscard]] static QString titlePlaceholder();
    [[nodiscard]] static QString roomNamePlaceholder();
    [[nodiscard]] static QString passwordPlaceholder();
    [[nodiscard]] static QString passwordNote();
    [[nodiscard]] static QString notePlaceholder();
    [[nodiscard]] static QString slotsNote();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString confirm();

    // Labels the lobby's item builders and controllers hand to QML.
    [[nodiscard]] static QString lobbyTitle();
    // This heading, the note and the button below all speak of logging in, so they are best
    // reworded together.
    [[nodiscard]] static QString loginHeading();
    [[nodiscard]] static QString loginNote();
    [[nodiscard]] static QString loginButton();
    [[nodiscard]] static QString deniedHeading();
    [[nodiscard]] static QString deniedNote();
    // Speaks of rooms that match the conditions, so it fits a search without results as well as an
    // empty lobby.
    [[nodiscard]] static QString noRooms();
    // For reading the lobby; readingRoom() is the counterpart for a single room.
    [[nodiscard]] static QString readingLobby();
    [[nodiscard]] static QString loadingMore();
    [[nodiscard]] static QString moreRooms();
    [[nodiscard]] static QString roomTitle();
    [[nodiscard]] static QString readingRoom();
    // For a password that cannot be read at the moment, and it sends the user to the owner.
    // passwordAfterJoin() is for someone who has not joined yet.
    [[nodiscard]] static QString passwordUnreadable();
    [[nodiscard]] static QString passwordAfterJoin();
    [[nodiscard]] static QString confirming();
    // Follows from the rule in listNote() that a person is in one room at a time.
    [[nodiscard]] static QString leaveRoomFirst();
    [[nodiscard]] static QString join();
    [[nodiscard]] static QString roomFull();
    // The message after a copy, matching the action text in copyRoom().
    [[nodiscard]] static QString roomCopied();
    [[nodiscard]] static QString copyRoom();
    [[nodiscard]] static QString removeMember();
    [[nodiscard]] static QString closeNote();
    // Says that confirming changes only the slots registered in the app and does not control the
    // room inside the game.
    [[nodiscard]] static QString slotsChangeNote();
    [[nodiscard]] static QString createPlay();
    // Ends in an ellipsis, unlike confirming(), which otherwise has the same words.
    [[nodiscard]] static QString confirmingForm();
    [[nodiscard]] static QString saveChanges();

    /// A room card's host line: "<nickname> · 约玩 <count> / <capacity> 人".
    [[nodiscard]] static QString cardHostLine(const QString& nickname, int count, int capacity);
    /// A room card's place line: "<server> / <client> · <expiry> 到期".
    [[nodiscard]] static QString cardPlaceLine(const QString& server, const QString& client, const QString& expiry);
    /// The room page's count line: "约玩 <count> / <capacity> 人 · <expiry> 到期".
    [[nodiscard]] static QString countLine(int count, int capacity, const QString& expiry);
    // The room's name or number inside the game: "游戏房名／编号：<gameRoom>".
    [[nodiscard]] static QString gameRoomLine(const QString& gameRoom);
    // "房主：<nickname>", with a full-width colon and no space after it.
    [[nodiscard]] static QString hostLine(const QString& nickname);
    // "游戏密码：<password>". The password stands in the result unmasked, so the line needs the same
    // care as the password itself.
    [[nodiscard]] static QString passwordLine(const QString& password);
};

} // namespace account::ui::lobby
