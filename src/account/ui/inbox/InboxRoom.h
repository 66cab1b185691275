#pragma once

#include "core/async/Subscription.h"
#include "ui/room/OverlayRoom.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace account::inbox {
class InboxSession;
}

namespace ui {
class Clipboard;
}

namespace design {
class TransientMessages;
}

namespace account::ui::inbox {

/// The inbox room of the rooms on screen (an overlay room whose back gesture waits while a chat or
/// something over the list is open): the owner's inbox session (none for the guest) with
/// its values as properties that follow it, the app-wide unread count that the game selector
/// marks, and the song a message hands to the DJMAX room. The session's operations only start
/// its jobs. Main thread.
class InboxRoom : public ui::room::OverlayRoom {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rooms make the inbox room.")
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT FINAL)
    /// The owner's unread site messages; 0 for the guest.
    Q_PROPERTY(int unread READ unread NOTIFY unreadChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sessionChanged FINAL)
    Q_PROPERTY(bool idle READ idle NOTIFY sessionChanged FINAL)
    /// The kind of the conversation whose chat is open, or empty.
    Q_PROPERTY(QString openKind READ openKind WRITE setOpenKind NOTIFY sessionChanged FINAL)
    /// The page's host shows something over the conversation list.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY sessionChanged FINAL)

public:
    /// `session` may be null (the guest); the unread count is its community account's.
    /// `clipboard` and `messages` (where a copy says so) outlive the room.
    InboxRoom(std::shared_ptr<account::inbox::InboxSession> session, ::ui::Clipboard& clipboard,
        design::TransientMessages& messages, QObject* parent = nullptr);
    ~InboxRoom() override;

    [[nodiscard]] const std::shared_ptr<account::inbox::InboxSession>& session() const { return session_; }
    [[nodiscard]] ::ui::Clipboard& clipboard() const { return clipboard_; }
    [[nodiscard]] design::TransientMessages& messages() const { return messages_; }

    [[nodiscard]] bool signedIn() const override { return session_ != nullptr; }
    [[nodiscard]] int unread() const { return unread_; }
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] bool idle() const;
    [[nodiscard]] QString openKind() const;
    void setOpenKind(const QString& kind);
    [[nodiscard]] bool shown() const;
    void setShown(bool shown);
    /// No chat open and nothing over the list.
    [[nodiscard]] bool canDismiss() const override;

    /// A message's song link: the room closes and the song goes to the DJMAX room, once.
    Q_INVOKABLE void openSong(int song);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void unreadChanged();
    /// Any value of the session changed: its state, flags, notice, size, bodies or open chat.
    void sessionChanged();
    void songRequested(int song);

private:
    std::shared_ptr<account::inbox::InboxSession> session_;
    ::ui::Clipboard& clipboard_;
    design::TransientMessages& messages_;
    int unread_ = 0;
    std::vector<core::Subscription> feeds_;
};

} // namespace account::ui::inbox
