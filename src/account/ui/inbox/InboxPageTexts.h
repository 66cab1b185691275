/*
 * Gathers the inbox screens' fixed wording in one QObject that QML sees as a singleton. The labels
 * in the property block are read straight from QML by property name, each through a static getter,
 * so C++ can take the same wording without holding an instance. The labels further down have no
 * property and reach QML inside the items that C++ builds. The object keeps no state of its own,
 * and its properties are CONSTANT, so a binding gets no signal to read a label again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <QtQml/qqmlregistration.h>

namespace account::ui::inbox {

/// The inbox screens' fixed labels for QML, as the singleton `InboxPageTexts`.
class InboxPageTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString newMessages READ newMessages CONSTANT FINAL)
    Q_PROPERTY(QString messageActions READ messageActions CONSTANT FINAL)
    Q_PROPERTY(QString copyMessage READ copyMessage CONSTANT FINAL)
    Q_PROPERTY(QString deleteMessage READ deleteMessage CONSTANT FINAL)
    Q_PROPERTY(QString close READ close CONSTANT FINAL)
    Q_PROPERTY(QString deleteNote READ deleteNote CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString deleteAction READ deleteAction CONSTANT FINAL)
    Q_PROPERTY(QString clearCache READ clearCache CONSTANT FINAL)
    Q_PROPERTY(QString clearCacheNote READ clearCacheNote CONSTANT FINAL)
    Q_PROPERTY(QString clear READ clear CONSTANT FINAL)
    Q_PROPERTY(QString moreActions READ moreActions CONSTANT FINAL)
    Q_PROPERTY(QString markAllRead READ markAllRead CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString retracted READ retracted CONSTANT FINAL)
    Q_PROPERTY(QString refetchBody READ refetchBody CONSTANT FINAL)
    Q_PROPERTY(QString openSong READ openSong CONSTANT FINAL)

public:
    using QObject::QObject;

    // The getters from here to openSong() back the properties above, name for name. A new label
    // that QML reads by name needs both the getter and its Q_PROPERTY line.
    [[nodiscard]] static QString newMessages();
    [[nodiscard]] static QString messageActions();
    [[nodiscard]] static QString copyMessage();
    [[nodiscard]] static QString deleteMessage();
    [[nodiscard]] static QString close();
    [[nodiscard]] static QString deleteNote();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString deleteAction();
    [[nodiscard]] static QString clearCache();
    [[nodiscard]] static QString clearCacheNote();
    [[nodiscard]] static QString clear();
    [[nodiscard]] static QString moreActions();
    [[nodiscard]] static QString markAllRead();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString retracted();
    [[nodiscard]] static QString refetchBody();
    [[nodiscard]] static QString openSong();

    /// A conversation row as a screen reader reads it: the title, the preview and, with a
    /// badge, how many messages are unread.
    Q_INVOKABLE [[nodiscard]] QString rowDescription(
        const QString& title, const QString& preview, const QString& badge) const;

    // Labels the inbox's item builders hand to QML.
    [[nodiscard]] static QString inboxTitle();
    // Like inboxTitle() and the others in this group, this is plain C++ to QML: neither a property
    // nor invokable, so a page can't ask the singleton for it.
    [[nodiscard]] static QString signInForInbox();
    [[nodiscard]] static QString noMessages();
    [[nodiscard]] static QString readingMessages();
    [[nodiscard]] static QString nothingReceived();
    [[nodiscard]] static QString readingBody();
    [[nodiscard]] static QString bodyNotCached();
    [[nodiscard]] static QString loadingOlder();
    [[nodiscard]] static QString olderMessages();
    /// "清理本机缓存 · <kibibytes> KB".
    [[nodiscard]] static QString cacheItem(qint64 kibibytes);
};

} // namespace account::ui::inbox
