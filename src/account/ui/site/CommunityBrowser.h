#pragma once

#include "account/site/CommunitySite.h"

#include "core/async/Scope.h"
#include "ui/web/PagePolicy.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace account {
class AccountService;
}

namespace ui {
class ExternalLinks;
}

namespace ui::room {
class ScreenWork;
}

namespace account::ui {
// Inside account::ui the name "ui" is that namespace; moc names the interface as it was declared,
// ui::web::PagePolicy, which the alias leads to ::ui::web (as the sign-in's browser does).
namespace web = ::ui::web;
} // namespace account::ui

namespace account::ui::site {

/// One community web view's decisions, bound to one owner: the sign-in hand-off (the begin page,
/// the callback's challenge exchanged for a ticket, the ticket posted back to the site), which
/// navigations stay in the view, which taps open outside and which are refused, the error line,
/// the page to go back to inside the site, and its shutdown. The view (its file imports the web
/// engine) hands it every navigation and load and does what its signals ask. Every callback of a
/// closed browser, or of one whose owner is no longer the one signed in, changes nothing and
/// refuses. Main thread.
class CommunityBrowser : public QObject, public ::ui::web::PagePolicy {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the community room for each opening.")
    Q_INTERFACES(ui::web::PagePolicy)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool closed READ closed NOTIFY stateChanged FINAL)
    /// The view's current address, as the view reports it.
    Q_PROPERTY(QUrl currentUrl READ currentUrl WRITE setCurrentUrl NOTIFY currentUrlChanged FINAL)

public:
    static constexpr const char* PAUSE_MEDIA = "document.querySelectorAll('video,audio').forEach(e=>e.pause());0";

    struct Services {
        AccountService& service;
        account::site::CommunitySite site;
        /// Where taps on links outside the site open.
        ::ui::ExternalLinks& links;
        /// The ticket exchange runs in a child of it.
        core::Scope& scope;
        /// Whether the page is the one in front now.
        std::function<bool()> isActive;
        /// Tells the owner's navigation whether the back gesture belongs to the page.
        std::function<void(bool)> setCanGoBack;
        /// A PEM anchor the view trusts for the site besides the system's; empty for none.
        std::string extraCaFile;
        core::Scope::FailureHandler report;
    };

    CommunityBrowser(Services services, std::string owner, QObject* parent = nullptr);
    ~CommunityBrowser() override;

    [[nodiscard]] const std::string& owner() const { return owner_; }
    [[nodiscard]] bool signingIn() const { return signingIn_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] bool closed() const { return closed_; }
    [[nodiscard]] QUrl currentUrl() const { return currentUrl_; }
    void setCurrentUrl(const QUrl& url);
    /// Not closed, and the owner is the one signed in.
    [[nodiscard]] bool isCurrentOwner() const;

    /// Starts the hand-off again: the begin page, with the error cleared.
    Q_INVOKABLE void begin();
    /// Whether the view loads `url`: the whole navigation rule (a callback starts the ticket
    /// exchange, a site login page sets the error, a tapped link outside the site opens outside).
    Q_INVOKABLE bool navigate(const QUrl& url, bool mainFrame, bool linkTap);
    /// A load finished at `url`; `back` is the view's back list as {url, offset}.
    Q_INVOKABLE void finished(const QUrl& url, const QVariantList& back);
    /// A load failed; an aborted one (stopped, or replaced by another) shows nothing.
    Q_INVOKABLE void loadFailed(bool aborted);
    /// The page's render process ended.
    Q_INVOKABLE void processTerminated();
    /// The offset of the page to go back to inside the site in `back`, or 0.
    Q_INVOKABLE int backOffset(const QVariantList& back) const;
    /// The heading's refresh: the hand-off again while signing in or failed, else a reload.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pauseMedia();
    /// Shuts down: no callback applies any more, the view stops and blanks. Idempotent.
    Q_INVOKABLE void close();

    [[nodiscard]] bool allowsNavigation(const QUrl& url, bool mainFrame) const override;
    /// Only for the site's host and port, when the chain leads to the extra anchor.
    [[nodiscard]] bool acceptsCertificate(const QUrl& url, const QList<QSslCertificate>& chain) const override;

Q_SIGNALS:
    void stateChanged();
    void currentUrlChanged();
    /// The view loads `url` with a plain GET.
    void loadRequested(const QUrl& url);
    /// The view loads `html` with `baseUrl` as its address (the ticket's form, posted at once).
    void htmlRequested(const QString& html, const QUrl& baseUrl);
    void reloadRequested();
    void stopRequested();
    void scriptRequested(const QString& script);
    /// The view blanks its page (an empty document, no base address).
    void blankRequested();

private:
    void exchange(const std::string& challenge);
    void post(const std::string& ticket);
    void setError(const QString& error);
    void setSigningIn(bool signingIn);

    Services services_;
    std::string owner_;
    // The ticket exchange, in a child of the services' scope.
    ::ui::room::ScreenWork* ticketWork_;
    bool signingIn_ = true;
    QString error_;
    bool closed_ = false;
    // The ticket's form was asked for and its own navigation is still to come.
    bool handingOff_ = false;
    QUrl currentUrl_;
};

} // namespace account::ui::site
