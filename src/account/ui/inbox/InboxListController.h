#pragma once

#include "account/ui/inbox/InboxRoom.h"

#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui::inbox {

/// The conversation list of the inbox room: its items (inboxListItems), the more menu with its two
/// actions (enabled while the session is idle), the clear-cache confirmation, the pull-to-refresh
/// and the refresh glow (only while `active`), and the rows that open a conversation's chat. It
/// keeps nothing but the two UI flags; everything else is the session's. Main thread.
class InboxListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::inbox::InboxRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    /// The list is the inbox room's settled top layer and no chat is open.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged FINAL)
    Q_PROPERTY(bool confirmClear READ confirmClear NOTIFY menuChanged FINAL)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool pullEnabled READ pullEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool glow READ glow NOTIFY stateChanged FINAL)

public:
    explicit InboxListController(QObject* parent = nullptr);

    [[nodiscard]] InboxRoom* room() const { return room_; }
    void setRoom(InboxRoom* room);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] design::KeyedListModel* items() { return &items_; }
    [[nodiscard]] bool menuOpen() const { return menuOpen_; }
    [[nodiscard]] bool confirmClear() const { return confirmClear_; }
    [[nodiscard]] bool actionsEnabled() const;
    [[nodiscard]] QString clearLabel() const;
    [[nodiscard]] bool refreshing() const;
    [[nodiscard]] bool pullEnabled() const;
    [[nodiscard]] bool glow() const;

    Q_INVOKABLE void openMenu();
    Q_INVOKABLE void dismissMenu();
    /// "全部消息已读": no confirmation.
    Q_INVOKABLE void readAll();
    /// The cache item: asks for the confirmation.
    Q_INVOKABLE void askClear();
    /// "清理" in the confirmation.
    Q_INVOKABLE void confirmClearCache();
    /// "取消", or any other dismissal.
    Q_INVOKABLE void cancelClear();
    /// A tap on the row of `kind`: opens its chat while active.
    Q_INVOKABLE void openConversation(const QString& kind);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void roomChanged();
    void activeChanged();
    void menuChanged();
    void stateChanged();

private:
    void rebuild();

    QPointer<InboxRoom> room_;
    QMetaObject::Connection roomFeed_;
    bool active_ = false;
    bool menuOpen_ = false;
    bool confirmClear_ = false;
    design::KeyedListModel items_;
};

} // namespace account::ui::inbox
