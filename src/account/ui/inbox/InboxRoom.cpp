/*
 * Bridges one inbox session to QML: the constructor subscribes to the session's values on the main
 * dispatcher and turns their changes into Qt signals, and the getters read the session again
 * whenever QML asks. Writes such as the open chat go straight to the session and come back through
 * the same subscriptions. Only the unread count is copied into the room. For the guest the session
 * is null, nothing is subscribed, and the getters fall back to false, empty or zero.
 */
#include "account/ui/inbox/InboxRoom.h"

#include "account/inbox/InboxSession.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

namespace account::ui::inbox {

InboxRoom::InboxRoom(std::shared_ptr<account::inbox::InboxSession> session, ::ui::Clipboard& clipboard,
    design::TransientMessages& messages, QObject* parent)
    : OverlayRoom(
        QStringLiteral("inbox"), QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Account/Inbox/InboxPage.qml")), parent)
    , session_(std::move(session))
    , clipboard_(clipboard)
    , messages_(messages)
{
    if (!session_) {
        return;
    }
    // canDismiss() depends on openKind and shown, which both announce themselves through
    // sessionChanged, so that signal is passed on. The guest needs no link, as the answer is then
    // constantly true.
    connect(this, &InboxRoom::sessionChanged, this, &OverlayRoom::canDismissChanged);
    core::MainDispatcher& main = core::Dispatchers::main();
    // The count is compared first, so a delivered 0 on a fresh room, where unread_ is already 0,
    // emits nothing.
    feeds_.push_back(session_->account().unread().subscribe(main, [this](std::int32_t count) {
        if (unread_ != count) {
            unread_ = count;
            Q_EMIT unreadChanged();
        }
    }));
    // The value delivered is ignored, since the getters read the session itself; one signal
    // therefore serves every feed below.
    const auto changed = [this](const auto&) { Q_EMIT sessionChanged(); };
    const account::inbox::InboxSession& s = *session_;
    feeds_.push_back(s.state().subscribe(main, changed));
    feeds_.push_back(s.loaded().subscribe(main, changed));
    feeds_.push_back(s.refreshing().subscribe(main, changed));
    feeds_.push_back(s.loadingOlder().subscribe(main, changed));
    feeds_.push_back(s.writing().subscribe(main, changed));
    feeds_.push_back(s.notice().subscribe(main, changed));
    feeds_.push_back(s.cacheBytes().subscribe(main, changed));
    feeds_.push_back(s.bodies().subscribe(main, changed));
    feeds_.push_back(s.missingBodies().subscribe(main, changed));
    feeds_.push_back(s.openKind().subscribe(main, changed));
    feeds_.push_back(s.shown().subscribe(main, changed));
}

InboxRoom::~InboxRoom() = default;

bool InboxRoom::loaded() const
{
    return session_ && session_->loaded().value();
}

bool InboxRoom::idle() const
{
    return session_ && session_->idle();
}

QString InboxRoom::openKind() const
{
    const std::optional<std::string> kind = session_ ? session_->openKind().value() : std::nullopt;
    return kind ? QString::fromStdString(*kind) : QString();
}

void InboxRoom::setOpenKind(const QString& kind)
{
    if (session_) {
        // Empty text must become no kind at all: canDismiss() tests whether a kind is present, so
        // a stored empty string would count as an open chat and hold the room open.
        session_->setOpenKind(kind.isEmpty() ? std::nullopt : std::optional(kind.toStdString()));
    }
}

bool InboxRoom::shown() const
{
    return session_ && session_->shown().value();
}

void InboxRoom::setShown(bool shown)
{
    if (session_) {
        session_->setShown(shown);
    }
}

bool InboxRoom::canDismiss() const
{
    return !session_ || (!session_->openKind().value() && !session_->shown().value());
}

void InboxRoom::openSong(int song)
{
    // The room is told to close first, so whoever handles songRequested runs after closeRoom() has
    // returned.
    closeRoom();
    Q_EMIT songRequested(song);
}

void InboxRoom::refresh()
{
    if (session_) {
        session_->refresh();
    }
}

} // namespace account::ui::inbox
