/*
 * Keeps one lobby session per opening for a signed-in user and polls it while the page is in use.
 * Setters, navigation and opening store their value and end in follow(), which compares what is
 * wanted with what the session and timer do now, so a repeated call changes nothing. pollNow()
 * lets one sync run at a time, and dispose() ends it all on close and on destruction.
 */
#include "account/ui/lobby/LobbyRoom.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace account::ui::lobby {

LobbyRoom::LobbyRoom(AccountService& service, std::optional<std::string> userId, core::Scope& parent,
    core::Scope::FailureHandler report, ::ui::Clipboard& clipboard, design::TransientMessages& messages,
    QObject* parentObject)
    : OverlayRoom(
        QStringLiteral("lobby"), QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Account/Lobby/LobbyPage.qml")), parentObject)
    , service_(service)
    , userId_(std::move(userId))
    , parentScope_(parent)
    , report_(std::move(report))
    , clipboard_(clipboard)
    , messages_(messages)
{
    timer_.setInterval(POLL_MILLIS);
    // canDismiss() is worked out from the two navigation values, so each change of them is passed
    // on as a change of it.
    connect(this, &LobbyRoom::navigationChanged, this, &OverlayRoom::canDismissChanged);
    connect(&timer_, &QTimer::timeout, this, [this] { pollNow(false); });
    // qGuiApp is null when no QGuiApplication exists; the room then works without the wake-up.
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
                wake();
            }
        });
    }
}

LobbyRoom::~LobbyRoom()
{
    dispose();
}

void LobbyRoom::setAllowed(bool allowed)
{
    if (allowed_ != allowed) {
        allowed_ = allowed;
        Q_EMIT allowedChanged();
        follow();
    }
}

// The game is read when a session is made, so a change while the room is open does not touch the
// running session's filter.
void LobbyRoom::setGame(const QString& game)
{
    if (game_ != game) {
        game_ = game;
        Q_EMIT gameChanged();
    }
}

void LobbyRoom::setStarted(bool started)
{
    if (started_ != started) {
        started_ = started;
        follow();
        Q_EMIT activityChanged();
    }
}

void LobbyRoom::setPageActive(bool active)
{
    if (pageActive_ != active) {
        pageActive_ = active;
        follow();
        Q_EMIT activityChanged();
    }
}

void LobbyRoom::prepareOpen()
{
    if (!open()) {
        dispose();
        return;
    }
    if (userId_) {
        session_ = account::lobby::LobbySession::make(service_, *userId_, parentScope_, game_.toStdString(), report_);
        feed_ = session_->state().subscribe(
            core::Dispatchers::main(), [this](const account::lobby::LobbyState&) { Q_EMIT stateChanged(); });
    }
}

void LobbyRoom::followOpen()
{
    Q_EMIT stateChanged();
    follow();
}

void LobbyRoom::dispose()
{
    // Timer and feed stop before the session goes, so neither reaches a disposed one. By the time
    // setNavigation() runs follow(), there is no session left to start a loop for.
    timer_.stop();
    feed_.cancel();
    if (session_) {
        session_->dispose();
        session_.reset();
    }
    pollRunning_ = false;
    pollAgain_ = false;
    setNavigation(false, false);
}

void LobbyRoom::setNavigation(bool detail, bool form)
{
    if (detailOpen_ != detail || formOpen_ != form) {
        detailOpen_ = detail;
        formOpen_ = form;
        Q_EMIT navigationChanged();
        follow();
    }
}

void LobbyRoom::openDetail(const QString& id)
{
    if (session_) {
        session_->open(id.toStdString());
    }
    setNavigation(true, formOpen_);
}

void LobbyRoom::closeDetail()
{
    // Navigation goes first, so detailOpen already reads false when the session lets the detail
    // go.
    setNavigation(false, formOpen_);
    if (session_) {
        session_->closeDetail();
    }
}

void LobbyRoom::openCreate()
{
    editing_ = false;
    setNavigation(detailOpen_, true);
    // setNavigation() stays silent when the form is already open, yet editing may have changed,
    // and it shares this signal.
    Q_EMIT navigationChanged();
}

void LobbyRoom::openEdit()
{
    editing_ = true;
    setNavigation(detailOpen_, true);
    Q_EMIT navigationChanged();
}

void LobbyRoom::closeForm()
{
    setNavigation(detailOpen_, false);
}

void LobbyRoom::saved()
{
    setNavigation(true, false);
}

void LobbyRoom::follow()
{
    const bool wanted = open() && pageActive_ && allowed_ && started_;
    if (session_ && session_->active() != wanted) {
        session_->setActive(wanted);
    }
    // An open form stops only the poll; the session stays active. Closing the form starts the loop
    // again, so after saved() the room is read at once.
    const bool loop = session_ && wanted && !formOpen_;
    if (loop && !timer_.isActive()) {
        // Each start of the loop syncs at once, which reads the opened room again.
        timer_.start();
        pollNow(true);
        Q_EMIT activityChanged();
    } else if (!loop && timer_.isActive()) {
        timer_.stop();
        // Under an open form the detail is kept, since the form lies over it. When the loop ends
        // for another reason, the detail is dropped and read again at the next start.
        if (session_ && !formOpen_) {
            session_->dropDetail();
        }
        Q_EMIT activityChanged();
    }
}

void LobbyRoom::wake()
{
    if (timer_.isActive()) {
        // Restarting the timer puts the next tick a full interval after this sync.
        timer_.start();
        pollNow(true);
    }
}

void LobbyRoom::pollNow(bool fresh)
{
    // One poll at a time: a slow answer does not pile further ones up behind the lock.
    if (!session_) {
        return;
    }
    if (pollRunning_) {
        // A timer tick during a running poll is simply dropped, while a fresh request is
        // remembered. Several fresh requests still lead to just one further poll.
        pollAgain_ = pollAgain_ || fresh;
        return;
    }
    pollRunning_ = true;
    session_->poll([self = QPointer(this), session = std::weak_ptr(session_)] {
        // An answer from an earlier opening must not clear the flag of the new session's poll. The
        // weak pointer keeps the waiting callback from holding the old session alive.
        if (self && self->session_ == session.lock()) {
            self->pollRunning_ = false;
            if (std::exchange(self->pollAgain_, false) && self->timer_.isActive()) {
                self->pollNow(false);
            }
        }
    });
}

} // namespace account::ui::lobby
