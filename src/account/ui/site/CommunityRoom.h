#pragma once

#include "account/site/CommunitySite.h"
#include "account/ui/site/CommunityBrowser.h"
#include "account/ui/site/CommunityBrowserSession.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"
#include "ui/room/OverlayRoom.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace account {
class AccountService;
}

namespace ui {
class ExternalLinks;
}

namespace account::ui::site {

/// The community room of the rooms on screen (an overlay room whose back gesture is the page's
/// while the site can go back): the owner's browser while the room is open for a signed-in
/// owner who may use the community (remade when the permission changes), and whether the back
/// gesture belongs to the page (`canGoBack`). Main thread.
class CommunityRoom : public ui::room::OverlayRoom {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rooms make the community room.")
    /// The room's owner is the one signed in.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    /// The owner may use the community ("community.use").
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY allowedChanged FINAL)
    /// The game the rooms show: the game of the sign-in the page asks for.
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY gameChanged FINAL)
    /// The page is the one in front of its host.
    Q_PROPERTY(bool pageActive READ pageActive WRITE setPageActive NOTIFY pageActiveChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged FINAL)
    Q_PROPERTY(account::ui::site::CommunityBrowser* browser READ browser NOTIFY browserChanged FINAL)
    Q_PROPERTY(account::ui::site::CommunityBrowserSession* session READ session CONSTANT FINAL)

public:
    struct Services {
        AccountService& service;
        CommunityBrowserSession& session;
        ::ui::ExternalLinks& links;
        core::Scope& scope;
        account::site::CommunitySite site;
        std::string extraCaFile;
        core::Scope::FailureHandler report;
    };

    /// `owner` none for the guest. The services outlive the room.
    CommunityRoom(Services services, std::optional<std::string> owner, QObject* parent = nullptr);
    ~CommunityRoom() override;

    [[nodiscard]] bool signedIn() const override { return signedIn_; }
    [[nodiscard]] bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);
    [[nodiscard]] QString game() const { return game_; }
    void setGame(const QString& game);
    [[nodiscard]] bool pageActive() const { return pageActive_; }
    void setPageActive(bool active);
    [[nodiscard]] bool canGoBack() const { return canGoBack_; }
    [[nodiscard]] bool canDismiss() const override { return !canGoBack_; }
    [[nodiscard]] CommunityBrowser* browser() const { return browser_; }
    [[nodiscard]] CommunityBrowserSession* session() const { return &services_.session; }

Q_SIGNALS:
    void signedInChanged();
    void allowedChanged();
    void gameChanged();
    void pageActiveChanged();
    void canGoBackChanged();
    void browserChanged();

private:
    /// An opening looks for a browser; a close lets it go.
    void prepareOpen() override;
    void followOpen() override;
    /// A browser while open, signed in and allowed; none otherwise.
    void follow();
    void closeBrowser();
    void setCanGoBack(bool canGoBack);

    Services services_;
    std::optional<std::string> owner_;
    core::Subscription accountFeed_;
    QPointer<CommunityBrowser> browser_;
    bool signedIn_ = false;
    bool allowed_ = false;
    QString game_ = QStringLiteral("djmax");
    bool pageActive_ = false;
    bool canGoBack_ = false;
};

} // namespace account::ui::site
