#pragma once

#include "account/inbox/InboxRows.h"
#include "account/ui/inbox/InboxRoom.h"

#include "core/async/DelayedPost.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class MainDispatcher;
}

namespace account::ui::inbox {

/// One conversation's chat: its items (inboxChatItems, newest at the bottom), the place it opens
/// at (the stored anchor, else the oldest unread shown message, else the newest), the bodies it
/// asks for as messages come on screen, the read marks of what stays on screen with its body for
/// 250 ms while active, the place it remembers (350 ms after the list settles, and on leaving),
/// following a new message (or offering "有新消息 ↓" when read further up), "查看更早消息", and the
/// message actions with their dialogs. The list reports what it lays out (reportLayout); the
/// controller asks it to move (positionRequested, scrollToNewestRequested). Main thread.
class InboxChatController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::inbox::InboxRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY roomChanged FINAL)
    /// The chat may react: the inbox room is current and the chat layer interactive.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool glow READ glow NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasNewer READ hasNewer NOTIFY stateChanged FINAL)
    Q_PROPERTY(int shownLimit READ shownLimit NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool positioned READ positioned NOTIFY stateChanged FINAL)
    /// The message whose action dialog is open, or empty.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY dialogsChanged FINAL)
    /// The message whose delete confirmation is open, or empty.
    Q_PROPERTY(QString deleteId READ deleteId NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(bool copyAvailable READ copyAvailable NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(bool writeEnabled READ writeEnabled NOTIFY stateChanged FINAL)

public:
    explicit InboxChatController(QObject* parent = nullptr);
    /// Stores the place it rests at, as on leaving.
    ~InboxChatController() override;

    /// Where the delays of read marks and of the anchor run; Main unless a test gives its own.
    void setMain(core::MainDispatcher& main) { main_ = &main; }

    [[nodiscard]] InboxRoom* room() const { return room_; }
    void setRoom(InboxRoom* room);
    [[nodiscard]] QString kind() const { return QString::fromStdString(kind_); }
    void setKind(const QString& kind);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] design::KeyedListModel* items() { return &items_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString notice() const;
    [[nodiscard]] bool refreshing() const;
    [[nodiscard]] bool glow() const { return active_ && refreshing(); }
    [[nodiscard]] bool hasNewer() const { return hasNewer_; }
    [[nodiscard]] int shownLimit() const { return shownLimit_; }
    [[nodiscard]] bool positioned() const { return positioned_; }
    [[nodiscard]] QString selectedId() const { return QString::fromStdString(selectedId_.value_or("")); }
    [[nodiscard]] QString deleteId() const { return QString::fromStdString(deleteId_.value_or("")); }
    [[nodiscard]] bool copyAvailable() const;
    [[nodiscard]] bool writeEnabled() const { return room_ != nullptr && room_->idle(); }

    /// What the list lays out now: every laid-out item's key in layout order, and the index and
    /// scroll offset (px) of the first visible item (the one at the bottom edge).
    Q_INVOKABLE void reportLayout(const QStringList& keys, int firstIndex, int firstOffset);
    /// The list has moved to the requested starting place.
    Q_INVOKABLE void positionDone();
    /// "查看更早消息": 40 more of the rows here, and once all are shown the service's older ones.
    Q_INVOKABLE void showOlder();
    /// "有新消息 ↓".
    Q_INVOKABLE void showNewest();
    Q_INVOKABLE void refresh();
    /// A long press (or right click, Menu key, Shift+F10) on message `id`.
    Q_INVOKABLE void openActions(const QString& id);
    Q_INVOKABLE void closeActions();
    /// "复制消息": the title, a line feed and the body.
    Q_INVOKABLE void copySelected();
    /// "删除消息": on to the confirmation.
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    /// "重新获取正文".
    Q_INVOKABLE void retryBody(const QString& id);
    /// A message's song link.
    Q_INVOKABLE void openSong(int song);

Q_SIGNALS:
    void roomChanged();
    void activeChanged();
    void stateChanged();
    void dialogsChanged();
    /// Move at once so that item `index` sits at the bottom edge, `offset` px past it.
    void positionRequested(int index, int offset);
    /// Scroll to the newest message, animated or at once.
    void scrollToNewestRequested(bool animated);

private:
    [[nodiscard]] account::inbox::InboxSession* session() const;
    /// Items from the session's values and the shown limit; then the effects that follow them.
    void rebuild();
    void tryPosition();
    void followNewest();
    void askBodies();
    void scheduleReads();
    void markReads();
    void scheduleAnchor();
    void storeAnchor(bool leaving);
    void setDialogs(std::optional<std::string> selected, std::optional<std::string> remove);

    core::MainDispatcher* main_;
    QPointer<InboxRoom> room_;
    QMetaObject::Connection roomFeed_;
    std::string kind_;
    bool active_ = false;
    design::KeyedListModel items_;
    std::vector<account::inbox::InboxRows::Entry> rows_;
    std::int32_t shownLimit_ = 40;
    bool positioned_ = false;
    bool positioning_ = false;
    std::vector<std::string> visibleIds_;
    int firstIndex_ = 0;
    int firstOffset_ = 0;
    std::optional<std::string> selectedId_;
    std::optional<std::string> deleteId_;
    bool hasNewer_ = false;
    std::optional<std::string> newestId_;
    // What the bodies were last asked for with: the ids and the state's cursor and conversations.
    std::optional<std::tuple<std::vector<std::string>, std::int64_t, std::vector<std::string>>> askedBodies_;
    const void* bodiesSeen_ = nullptr;
    core::DelayedPost readDelay_;
    core::DelayedPost anchorDelay_;
};

} // namespace account::ui::inbox
