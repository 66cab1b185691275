/*
 * Links one check page to the sign-in screen. The constructor refuses a wrong page address, then
 * registers a bridge object whose messages end in receive(). The view loads url() with
 * userScript(), asks allowsNavigation() and acceptsCertificate(), and reports its address through
 * setCurrentUrl(). A token leaves only while active_ is set; accepting one or calling close()
 * clears the flag, and nothing sets it again.
 */
#include "HumanBrowser.h"

#include "ExtraCaTrust.h"

#include "account/signin/HumanCheckRules.h"

#include "core/Failure.h"
#include "ui/web/MessageHandlerScript.h"
#include "ui/web/PageMessageBridge.h"

#include <QQmlWebChannel>

namespace account::ui {

namespace {

// The check page reports its token through this call.
const char* const kCompleteCall
    = "window.qzHuman={complete:function(token){window.webkit.messageHandlers.qzHuman.postMessage(token)}};";

QString bridgeName()
{
    return QString::fromUtf8(
        signin::HUMAN_BRIDGE_NAME.data(), static_cast<qsizetype>(signin::HUMAN_BRIDGE_NAME.size()));
}

} // namespace

HumanBrowser::HumanBrowser(
    HumanChallenge challenge, const std::string& origin, std::string extraCaFile, QObject* parent)
    : QObject(parent)
    , challenge_(std::move(challenge))
    , extraCaFile_(std::move(extraCaFile))
{
    core::require(signin::followsPageAddressRule(challenge_, origin));
    channel_ = new QQmlWebChannel(this);
    // The callback captures `this`; the bridge is a child of this object, so it does not outlive
    // the members that receive() uses.
    bridge_ = new ::ui::web::PageMessageBridge([this](const QVariant& body) { receive(body); }, this);
    channel_->registerObject(bridgeName(), bridge_);
}

HumanBrowser::~HumanBrowser() = default;

QUrl HumanBrowser::url() const
{
    return QUrl(QString::fromStdString(challenge_.url));
}

QString HumanBrowser::userScript() const
{
    // kCompleteCall spells the handler's name out, so a change of HUMAN_BRIDGE_NAME needs the same
    // change in that string.
    return ::ui::web::messageHandlerScript(bridgeName()) + QString::fromUtf8(kCompleteCall);
}

QObject* HumanBrowser::channel() const
{
    return channel_;
}

void HumanBrowser::setCurrentUrl(const QUrl& url)
{
    if (currentUrl_ != url) {
        currentUrl_ = url;
        Q_EMIT currentUrlChanged();
    }
}

bool HumanBrowser::allowsNavigation(const QUrl& url, bool mainFrame) const
{
    return signin::allowsNavigation(mainFrame ? signin::HumanFrame::Main : signin::HumanFrame::Sub,
        url.scheme().toStdString(), url.host().toStdString(), url.toString(QUrl::FullyEncoded).toStdString(),
        challenge_);
}

bool HumanBrowser::acceptsCertificate(const QUrl& url, const QList<QSslCertificate>& chain) const
{
    const QUrl page = this->url();
    // port(443) fills in a missing port, so an address without one equals the same address with
    // ":443", while ":8443" is refused before the chain is looked at.
    return url.host() == page.host() && url.port(443) == page.port(443)
        && chainTrustedByExtraCa(chain, page.host(), extraCaFile_);
}

void HumanBrowser::loadFailed(int errorCode)
{
    // The engine's code of an aborted load.
    constexpr int ABORTED = -3;
    // failed_ is never cleared, so a second failure emits nothing.
    if (errorCode != ABORTED && !failed_) {
        failed_ = true;
        Q_EMIT failedChanged();
    }
}

void HumanBrowser::close()
{
    if (active_) {
        active_ = false;
        Q_EMIT activeChanged();
    }
    channel_->deregisterObject(bridge_);
}

void HumanBrowser::receive(const QVariant& body)
{
    // The shim runs in the main frame only, so the channel answers the main frame alone.
    const bool isText = body.metaType() == QMetaType::fromType<QString>();
    // A body that is not a string becomes an empty token, and isText = false goes to the rule with
    // it. The address judged is the last one given to setCurrentUrl().
    const QString token = isText ? body.toString() : QString();
    if (!signin::acceptsToken(isText, active_, true, currentUrl_.toString(QUrl::FullyEncoded).toStdString(), challenge_,
            static_cast<std::size_t>(token.size()))) {
        return;
    }
    // Cleared before the signals go out: a slot may call close(), which then announces nothing
    // more, and a further message is judged as inactive.
    active_ = false;
    Q_EMIT activeChanged();
    Q_EMIT tokenAccepted(token);
}

} // namespace account::ui
