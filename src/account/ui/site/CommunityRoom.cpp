/*
 * Creates and removes the community browser as the room's conditions change. Opening, sign-in and
 * permission changes end in follow(), which keeps a browser only while all three hold, and
 * closeBrowser() is the single way one is taken down. The session is claimed before each new
 * browser and given a callback to close it, so a claim for another owner can end this room's view.
 */
#include "account/ui/site/CommunityRoom.h"

#include "account/AccountService.h"
#include "account/ui/site/CommunityBrowser.h"
#include "account/ui/site/CommunityBrowserSession.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

namespace account::ui::site {

CommunityRoom::CommunityRoom(Services services, std::optional<std::string> owner, QObject* parent)
    : OverlayRoom(QStringLiteral("community"),
        QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Account/Site/CommunityPage.qml")), parent)
    , services_(std::move(services))
    , owner_(std::move(owner))
{
    // A guest has no subscription and signedIn_ stays false, so follow() returns before it
    // dereferences owner_.
    if (!owner_) {
        return;
    }
    // Signed out while the page shows: its prompt replaces the site.
    accountFeed_ = services_.service.state().subscribe(core::Dispatchers::main(), [this](const AccountState& state) {
        const bool signedIn = state.user && state.user->id == *owner_;
        if (signedIn_ != signedIn) {
            signedIn_ = signedIn;
            Q_EMIT signedInChanged();
            follow();
        }
    });
    // Read after subscribing so a change in between is not missed. It is assigned directly, with
    // no signal or follow().
    const AccountState now = services_.service.state().value();
    signedIn_ = now.user && now.user->id == *owner_;
}

CommunityRoom::~CommunityRoom()
{
    accountFeed_.cancel();
    closeBrowser();
}

void CommunityRoom::setAllowed(bool allowed)
{
    if (allowed_ != allowed) {
        allowed_ = allowed;
        Q_EMIT allowedChanged();
        // A change of the permission is a new browser.
        closeBrowser();
        follow();
    }
}

void CommunityRoom::setGame(const QString& game)
{
    if (game_ != game) {
        game_ = game;
        Q_EMIT gameChanged();
    }
}

void CommunityRoom::setPageActive(bool active)
{
    if (pageActive_ != active) {
        pageActive_ = active;
        Q_EMIT pageActiveChanged();
        if (!active && browser_) {
            browser_->pauseMedia();
        }
    }
}

void CommunityRoom::prepareOpen()
{
    if (!open()) {
        closeBrowser();
    }
}

void CommunityRoom::followOpen()
{
    if (open()) {
        follow();
    }
}

void CommunityRoom::setCanGoBack(bool canGoBack)
{
    if (canGoBack_ != canGoBack) {
        canGoBack_ = canGoBack;
        Q_EMIT canGoBackChanged();
        Q_EMIT canDismissChanged();
    }
}

void CommunityRoom::follow()
{
    const bool wanted = open() && signedIn_ && allowed_;
    if (!wanted) {
        closeBrowser();
        return;
    }
    if (browser_) {
        return;
    }
    // Another owner's view closes, and this owner's data start empty or go on as they were.
    // Without a profile for the owner the view makes one as it comes.
    static_cast<void>(services_.session.claim(*owner_));
    browser_ = new CommunityBrowser(
        CommunityBrowser::Services { services_.service, services_.site, services_.links, services_.scope,
            [this] { return open() && pageActive_; }, [this](bool canGoBack) { setCanGoBack(canGoBack); },
            services_.extraCaFile, services_.report },
        *owner_, this);
    // The session may hold this callback after the room or browser is gone. The guarded pointers
    // and the comparison make a stale callback do nothing, instead of closing a newer browser.
    services_.session.setCloseCurrent([self = QPointer(this), browser = QPointer(browser_.data())] {
        if (self && browser && self->browser_ == browser) {
            self->closeBrowser();
        }
    });
    Q_EMIT browserChanged();
}

void CommunityRoom::closeBrowser()
{
    CommunityBrowser* old = browser_.data();
    if (old == nullptr) {
        return;
    }
    // Cleared before close(), whose signals may lead back here; the nested call then finds no
    // browser and returns.
    browser_.clear();
    old->close();
    setCanGoBack(false);
    // The view lets go of it first.
    Q_EMIT browserChanged();
    old->deleteLater();
}

} // namespace account::ui::site
