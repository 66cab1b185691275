#pragma once

#include "account/lobby/LobbySession.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"
#include "ui/room/OverlayRoom.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace account {
class AccountService;
}

namespace ui {
class Clipboard;
}

namespace design {
class TransientMessages;
}

namespace account::ui::lobby {

/// The lobby room of the rooms on screen (an overlay room; each opening of a closed room comes
/// with a new session of the signed-in account, none for the guest), its two navigation values (the
/// room detail and the room form over the list), whether the form edits, and the poll: one sync
/// at once and one every 10 s while the page is in front, the lobby allowed, the window started
/// (exposed and not minimised) and the form closed; again at once when the app becomes active.
/// Main thread.
class LobbyRoom : public ui::room::OverlayRoom {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rooms make the lobby room.")
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT FINAL)
    /// The owner may use the lobby ("lobby.use").
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY allowedChanged FINAL)
    /// The game the rooms show: the new session's first filter and the form's default game.
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY gameChanged FINAL)
    /// The window is exposed and not minimised.
    Q_PROPERTY(bool started READ started WRITE setStarted NOTIFY activityChanged FINAL)
    /// The rooms' host lets the page act (it is open, settled and no back gesture is under way).
    Q_PROPERTY(bool pageActive READ pageActive WRITE setPageActive NOTIFY activityChanged FINAL)
    Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY navigationChanged FINAL)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY navigationChanged FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY navigationChanged FINAL)
    /// The poll runs.
    Q_PROPERTY(bool polling READ polling NOTIFY activityChanged FINAL)

public:
    /// `userId` none for the guest; `service`, `scope` (where sessions make theirs), `clipboard` and
    /// `messages` (where a copy says so) outlive the room.
    LobbyRoom(AccountService& service, std::optional<std::string> userId, core::Scope& scope,
        core::Scope::FailureHandler report, ::ui::Clipboard& clipboard, design::TransientMessages& messages,
        QObject* parent = nullptr);
    ~LobbyRoom() override;

    static constexpr int POLL_MILLIS = 10'000;

    /// The session of this opening; null for the guest and while closed.
    [[nodiscard]] const std::shared_ptr<account::lobby::LobbySession>& session() const { return session_; }
    [[nodiscard]] ::ui::Clipboard& clipboard() const { return clipboard_; }
    [[nodiscard]] design::TransientMessages& messages() const { return messages_; }
    [[nodiscard]] core::Scope::FailureHandler report() const { return report_; }

    [[nodiscard]] bool signedIn() const override { return userId_.has_value(); }
    [[nodiscard]] bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);
    [[nodiscard]] QString game() const { return game_; }
    void setGame(const QString& game);
    [[nodiscard]] bool started() const { return started_; }
    void setStarted(bool started);
    [[nodiscard]] bool pageActive() const { return pageActive_; }
    void setPageActive(bool active);
    [[nodiscard]] bool detailOpen() const { return detailOpen_; }
    [[nodiscard]] bool formOpen() const { return formOpen_; }
    [[nodiscard]] bool editing() const { return editing_; }
    /// Neither the detail nor the form is open.
    [[nodiscard]] bool canDismiss() const override { return !detailOpen_ && !formOpen_; }
    [[nodiscard]] bool polling() const { return timer_.isActive(); }

    /// A room card or the shortcut to the user's own room.
    Q_INVOKABLE void openDetail(const QString& id);
    Q_INVOKABLE void closeDetail();
    Q_INVOKABLE void openCreate();
    Q_INVOKABLE void openEdit();
    Q_INVOKABLE void closeForm();
    /// A save succeeded: the form closes over the room's detail.
    Q_INVOKABLE void saved();
    /// The application became active: an immediate sync while polling.
    void wake();

Q_SIGNALS:
    void allowedChanged();
    void gameChanged();
    void activityChanged();
    void navigationChanged();
    /// Any value of the session changed, or the session itself.
    void stateChanged();

private:
    /// An opening makes the session of the signed-in owner; a close lets it go and closes both views.
    void prepareOpen() override;
    void followOpen() override;
    void setNavigation(bool detail, bool form);
    void dispose();
    /// The activity rule and the poll, after any of their inputs changed.
    void follow();
    /// A sync unless one runs; with `fresh`, one that runs is followed by another, since its answer
    /// may be dropped as the session went inactive meanwhile.
    void pollNow(bool fresh);

    AccountService& service_;
    std::optional<std::string> userId_;
    core::Scope& parentScope_;
    core::Scope::FailureHandler report_;
    ::ui::Clipboard& clipboard_;
    design::TransientMessages& messages_;
    std::shared_ptr<account::lobby::LobbySession> session_;
    core::Subscription feed_;
    QTimer timer_;
    bool allowed_ = false;
    QString game_ = QStringLiteral("djmax");
    bool started_ = false;
    bool pageActive_ = false;
    bool detailOpen_ = false;
    bool formOpen_ = false;
    bool editing_ = false;
    bool pollRunning_ = false;
    bool pollAgain_ = false;
};

} // namespace account::ui::lobby
