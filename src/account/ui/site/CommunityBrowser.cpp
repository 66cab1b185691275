/*
 * Decides what one community web view may load and walks it through sign-in. begin() asks the view
 * for the begin page, navigate() catches the callback and starts exchange(), post() hands over a
 * form that submits the ticket by itself, and finished() ends the sign-in once the landing page
 * has loaded. signingIn_, error_ and handingOff_ carry the progress between these calls, and the
 * callback check also relies on the view having reported its address through setCurrentUrl().
 * After close(), isCurrentOwner() is false, which turns away the callbacks that ask it.
 */
#include "account/ui/site/CommunityBrowser.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/ui/signin/ExtraCaTrust.h"
#include "account/ui/site/SiteTexts.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/ScreenWork.h"

#include <QUrlQuery>
#include <algorithm>

namespace account::ui::site {

namespace {

// An exact comparison is enough for callers that pass QUrl::scheme(), since QUrl keeps schemes in
// lower case.
bool oneOf(const QString& scheme, std::initializer_list<const char*> schemes)
{
    for (const char* candidate : schemes) {
        if (scheme == QLatin1String(candidate)) {
            return true;
        }
    }
    return false;
}

// A refusal says its own text, a ticket that breaks the token rule says why, and a reply of the
// wrong shape or anything else the general text: never the reader's own words.
::ui::room::FailureTexts ticketTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = SiteTexts::signInFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (const auto* refused = dynamic_cast<const AccountError*>(&failure)) {
            // An empty refusal text is replaced because an empty error_ means no error: setError()
            // would show nothing and refresh() would not see a failure.
            return refused->message().empty() ? SiteTexts::signInFailed().toStdString() : refused->message();
        }
        if (dynamic_cast<const core::json::JsonError*>(&failure) != nullptr) {
            return SiteTexts::signInFailed().toStdString();
        }
        if (const auto* invalid = dynamic_cast<const core::InvalidArgument*>(&failure)) {
            return invalid->message();
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

CommunityBrowser::CommunityBrowser(Services services, std::string owner, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , owner_(std::move(owner))
    , ticketWork_(new ::ui::room::ScreenWork(services_.scope, ticketTexts(), services_.report, this))
{
    // The owner is checked when the failure arrives, not when the work starts, so a result that
    // comes after a sign-out or close() leaves the error line alone.
    connect(ticketWork_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
        if (isCurrentOwner()) {
            setError(text);
        }
    });
}

CommunityBrowser::~CommunityBrowser()
{
    // Runs while ticketWork_, a child object, still exists; QObject deletes children only after
    // this body.
    close();
}

bool CommunityBrowser::isCurrentOwner() const
{
    if (closed_) {
        return false;
    }
    // Reads the account state afresh on each call, so a change of account takes effect at the next
    // callback without a subscription here.
    const AccountState signedIn = services_.service.state().value();
    return signedIn.user && signedIn.user->id == owner_;
}

void CommunityBrowser::setCurrentUrl(const QUrl& url)
{
    if (currentUrl_ != url) {
        currentUrl_ = url;
        Q_EMIT currentUrlChanged();
    }
}

void CommunityBrowser::setError(const QString& error)
{
    if (error_ != error) {
        error_ = error;
        Q_EMIT stateChanged();
    }
}

void CommunityBrowser::setSigningIn(bool signingIn)
{
    if (signingIn_ != signingIn) {
        signingIn_ = signingIn;
        Q_EMIT stateChanged();
    }
}

void CommunityBrowser::begin()
{
    if (!isCurrentOwner()) {
        return;
    }
    // The earlier attempt is ended first: its exchange is cancelled and its pending form pass
    // withdrawn, so neither carries over into the new begin page.
    ticketWork_->cancel();
    handingOff_ = false;
    setError({});
    setSigningIn(true);
    services_.setCanGoBack(false);
    Q_EMIT loadRequested(QUrl(QString::fromStdString(services_.site.beginAddress())));
}

bool CommunityBrowser::navigate(const QUrl& url, bool mainFrame, bool linkTap)
{
    const QString scheme = url.scheme();
    if (closed_) {
        // Only the blank page that closing loads.
        return mainFrame && (url.isEmpty() || oneOf(scheme, { "about", "data" }));
    }
    if (!isCurrentOwner()) {
        return false;
    }
    // Frames inside the page are settled before handingOff_ is looked at, so a frame's own data:
    // load cannot use up the pass meant for the ticket form.
    if (!mainFrame) {
        return oneOf(scheme, { "https", "about", "data", "blob" });
    }
    if (handingOff_ && oneOf(scheme, { "data" })) {
        // The ticket's form itself, loaded over the site's address.
        handingOff_ = false;
        return true;
    }
    const std::string text = url.toString(QUrl::FullyEncoded).toStdString();
    if (scheme == QLatin1String(account::site::CommunitySite::CALLBACK_SCHEME.data())) {
        // Repeated items keep their order and the first one counts: "?challenge=a&challenge=b"
        // gives "a". A missing item gives an empty string, which still has to pass isToken()
        // below.
        const QStringList values = QUrlQuery(url).allQueryItemValues(QStringLiteral("challenge"), QUrl::FullyDecoded);
        const std::string challenge = values.isEmpty() ? std::string() : values.first().toStdString();
        const bool running = ticketWork_->busy();
        // An exchange needs all of these at once: the expected host, the view still at the exact
        // begin address, a sign-in under way, the page in front, no exchange already running and a
        // well-formed challenge. Comparing currentUrl_ whole keeps other pages of the site from
        // starting one.
        if (url.host() == QLatin1String(account::site::CommunitySite::CALLBACK_HOST.data())
            && currentUrl_.toString(QUrl::FullyEncoded).toStdString() == services_.site.beginAddress() && signingIn_
            && services_.isActive() && !running && account::site::isToken(challenge)) {
            exchange(challenge);
        }
        // The callback address is a signal to the app, not a page, so the view is told not to load
        // it whether or not an exchange began.
        return false;
    }
    if (services_.site.isCommunityUrl(text)) {
        // A login page inside the site means its session is gone. The error set here also makes
        // the next refresh() run begin() instead of a plain reload.
        if (account::site::isLoginPath(url.path(QUrl::FullyEncoded).toStdString())) {
            setError(SiteTexts::sessionLost());
            return false;
        }
        return true;
    }
    // Outside the site nothing loads here; only a tap on a link leaves the app.
    if (services_.isActive() && linkTap && oneOf(scheme, { "https", "http", "mailto" })) {
        services_.links.open(text, [] {});
    }
    return false;
}

// Answers without side effects, unlike navigate(): no exchange starts, no error is set, nothing
// opens outside and handingOff_ is neither read nor changed.
bool CommunityBrowser::allowsNavigation(const QUrl& url, bool mainFrame) const
{
    if (!isCurrentOwner()) {
        return false;
    }
    return mainFrame ? services_.site.isCommunityUrl(url.toString(QUrl::FullyEncoded).toStdString())
                     : oneOf(url.scheme(), { "https", "about", "data", "blob" });
}

bool CommunityBrowser::acceptsCertificate(const QUrl& url, const QList<QSslCertificate>& chain) const
{
    const QString host = QString::fromStdString(services_.site.host());
    // Without an extra anchor the answer is no at once. The address is cut down to scheme, host
    // and port before the site check, so the path and query of the page being loaded have no say,
    // and the chain is examined last.
    return !services_.extraCaFile.empty() && url.host() == host
        && services_.site.isCommunityUrl(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                             .toString(QUrl::FullyEncoded)
                                             .toStdString())
        && account::ui::chainTrustedByExtraCa(chain, host, services_.extraCaFile);
}

void CommunityBrowser::exchange(const std::string& challenge)
{
    // The work captures copies of the owner and challenge and a pointer to the service, not this
    // browser; only the handler that receives the ticket touches the browser.
    ticketWork_->start([service = &services_.service, owner = owner_,
                           challenge] { return account::site::exchangeTicket(*service, owner, challenge); },
        [this](const std::string& ticket) { post(ticket); });
}

void CommunityBrowser::post(const std::string& ticket)
{
    // The exchange takes time, so the conditions are tested again: the owner may have changed, the
    // page may have gone to the back, or the sign-in may have ended meanwhile.
    if (!isCurrentOwner() || !services_.isActive() || !signingIn_) {
        return;
    }
    // The ticket admits only characters a form value keeps as they are.
    const QString html = QStringLiteral(
        "<!doctype html><html><body><form method=\"post\" action=\"%1\" enctype=\"application/x-www-form-urlencoded\">"
        "<input type=\"hidden\" name=\"ticket\" value=\"%2\"></form>"
        "<script>document.forms[0].submit();</script></body></html>")
                             .arg(QString::fromUtf8(account::site::CommunitySite::EXCHANGE_PATH.data()),
                                 QString::fromStdString(ticket));
    // Set before the signal, because a directly connected view may call navigate() for the form
    // before the emit returns.
    handingOff_ = true;
    Q_EMIT htmlRequested(html, QUrl(QString::fromStdString(services_.site.origin() + "/")));
}

int CommunityBrowser::backOffset(const QVariantList& back) const
{
    std::vector<account::site::BackEntry> entries;
    entries.reserve(static_cast<std::size_t>(back.size()));
    for (const QVariant& item : back) {
        const QVariantMap entry = item.toMap();
        const QUrl url = entry.value(QStringLiteral("url")).toUrl();
        entries.push_back({ url.toString(QUrl::FullyEncoded).toStdString(), url.path(QUrl::FullyEncoded).toStdString(),
            entry.value(QStringLiteral("offset")).toInt() });
    }
    // Newest first, whatever order the view's history gives.
    std::sort(entries.begin(), entries.end(),
        [](const account::site::BackEntry& a, const account::site::BackEntry& b) { return a.offset > b.offset; });
    return account::site::backTarget(services_.site, entries);
}

void CommunityBrowser::finished(const QUrl& url, const QVariantList& back)
{
    if (!isCurrentOwner()) {
        return;
    }
    // The sign-in ends before the back state is worked out, so the landing load itself can already
    // enable going back. Until then the back gesture stays with the app, even if the history has
    // entries.
    if (services_.site.isCommunityUrl(url.toString(QUrl::FullyEncoded).toStdString())
        && url.path(QUrl::FullyEncoded) == QLatin1String(account::site::CommunitySite::LANDING_PATH.data())) {
        setSigningIn(false);
    }
    services_.setCanGoBack(!signingIn_ && backOffset(back) != 0);
}

void CommunityBrowser::loadFailed(bool aborted)
{
    if (isCurrentOwner() && !aborted) {
        // signingIn_ stays as it was; the error alone is enough to make refresh() start the
        // hand-off again.
        setError(SiteTexts::loadFailed());
    }
}

void CommunityBrowser::processTerminated()
{
    if (isCurrentOwner()) {
        setError(SiteTexts::pageStopped());
    }
}

void CommunityBrowser::refresh()
{
    if (!isCurrentOwner() || !services_.isActive()) {
        return;
    }
    if (signingIn_ || !error_.isEmpty()) {
        begin();
    } else {
        Q_EMIT reloadRequested();
    }
}

// Has no owner check because close() calls it when closed_ is already set.
void CommunityBrowser::pauseMedia()
{
    Q_EMIT scriptRequested(QString::fromUtf8(PAUSE_MEDIA));
}

void CommunityBrowser::close()
{
    if (closed_) {
        return;
    }
    // Set before any signal: a nested close() returns at once, and the navigation caused by
    // blankRequested() is judged by the closed rule in navigate().
    closed_ = true;
    ticketWork_->cancel();
    Q_EMIT stopRequested();
    pauseMedia();
    Q_EMIT blankRequested();
    if (services_.setCanGoBack) {
        services_.setCanGoBack(false);
    }
    Q_EMIT stateChanged();
}

} // namespace account::ui::site
