/*
 * Keeps one web profile tied to one owner and swaps it when claim() names another. A view calls
 * keepProfile() after a claim that returned true, and both claim() and clear() run the stored
 * close callback before dropProfile(), so the view ends before the profile under it.
 */
#include "account/ui/site/CommunityBrowserSession.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QQmlEngine>

namespace account::ui::site {

CommunityBrowserSession::CommunityBrowserSession(QObject* parent)
    : QObject(parent)
{
}

CommunityBrowserSession::~CommunityBrowserSession() = default;

bool CommunityBrowserSession::claim(const std::string& owner)
{
    if (owner_ != owner) {
        // exchange() empties the member before the call, so the callback runs once even if closing
        // leads back here.
        if (std::function<void()> close = std::exchange(closeCurrent_, {})) {
            close();
        }
        owner_ = owner;
        dropProfile();
    }
    return profile_ == nullptr;
}

void CommunityBrowserSession::keepProfile(QObject* profile)
{
    // Without this check, handing over the same profile again would schedule it for deletion.
    if (profile == profile_) {
        return;
    }
    dropProfile();
    profile_ = profile;
    if (profile_) {
        // Made by a script without a parent: the script engine must not collect it.
        QQmlEngine::setObjectOwnership(profile_.data(), QQmlEngine::CppOwnership);
        profile_->setParent(this);
    }
    Q_EMIT profileChanged();
}

void CommunityBrowserSession::dropProfile()
{
    if (QObject* old = profile_.data()) {
        profile_.clear();
        // The views over it have been closed first; they go before it does.
        old->deleteLater();
        Q_EMIT profileChanged();
    }
}

void CommunityBrowserSession::clear()
{
    if (std::function<void()> close = std::exchange(closeCurrent_, {})) {
        close();
    }
    owner_.reset();
    dropProfile();
}

void CommunityBrowserSession::reset()
{
    // The QPointer covers a session destroyed before the posted call runs.
    core::Dispatchers::main().post([self = QPointer(this)] {
        if (self) {
            self->clear();
        }
    });
}

} // namespace account::ui::site
