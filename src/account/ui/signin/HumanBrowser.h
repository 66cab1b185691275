#pragma once

#include "account/HumanChallenge.h"

#include "ui/web/PagePolicy.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlWebChannel;

namespace ui::web {
class PageMessageBridge;
}

namespace account::ui {

// Inside account::ui the name "ui" is this namespace; moc names the interface as it was declared,
// ui::web::PagePolicy, which the alias leads to ::ui::web.
namespace web = ::ui::web;

/// The bridge between one human check's page and the sign-in screen: the "qzHuman" script bridge
/// over a web channel, the page's policy (only the check's page in the main frame, the provider's
/// frames besides; a refused certificate only for the check page's host, when the extra anchor
/// vouches for it) and token acceptance. At most one token leaves per check. The dialog shows the
/// page in a private profile that keeps nothing after it; the web engine itself comes with the
/// dialog, so nothing here touches it. Main thread.
class HumanBrowser : public QObject, public ::ui::web::PagePolicy {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sign-in screen for each human check.")
    Q_INTERFACES(ui::web::PagePolicy)
    Q_PROPERTY(QUrl url READ url CONSTANT FINAL)
    Q_PROPERTY(QString userScript READ userScript CONSTANT FINAL)
    Q_PROPERTY(QObject* channel READ channel CONSTANT FINAL)
    Q_PROPERTY(QUrl currentUrl READ currentUrl WRITE setCurrentUrl NOTIFY currentUrlChanged FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)

public:
    /// Throws InvalidArgument("Failed requirement.") when `challenge.url` is not exactly the check
    /// page of `origin`, before anything is made.
    /// `extraCaFile` names a PEM anchor that the view trusts for the check page besides the
    /// system's, as the app's HTTP clients do; empty for none.
    HumanBrowser(
        HumanChallenge challenge, const std::string& origin, std::string extraCaFile = {}, QObject* parent = nullptr);
    ~HumanBrowser() override;

    [[nodiscard]] const HumanChallenge& challenge() const { return challenge_; }
    [[nodiscard]] QUrl url() const;
    [[nodiscard]] QString userScript() const;
    [[nodiscard]] QObject* channel() const;
    [[nodiscard]] QUrl currentUrl() const { return currentUrl_; }
    void setCurrentUrl(const QUrl& url);
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] bool active() const { return active_; }

    /// Whether the view may load `url` in the main frame (`mainFrame`) or a sub-frame.
    [[nodiscard]] bool allowsNavigation(const QUrl& url, bool mainFrame) const override;
    /// Only for the check page's own host and port, when the chain leads to the extra anchor.
    [[nodiscard]] bool acceptsCertificate(const QUrl& url, const QList<QSslCertificate>& chain) const override;
    /// A load of the page ended with the web engine's `errorCode`: a failure shows until the dialog
    /// closes, but a load that was stopped or replaced by another (-3) is none.
    Q_INVOKABLE void loadFailed(int errorCode);
    /// The dialog left: no message is taken from now on.
    Q_INVOKABLE void close();

    /// A message of the page's bridge.
    void receive(const QVariant& body);

Q_SIGNALS:
    void tokenAccepted(const QString& token);
    void currentUrlChanged();
    void failedChanged();
    void activeChanged();

private:
    HumanChallenge challenge_;
    std::string extraCaFile_;
    QUrl currentUrl_;
    bool active_ = true;
    bool failed_ = false;
    QQmlWebChannel* channel_ = nullptr;
    ::ui::web::PageMessageBridge* bridge_ = nullptr;
};

} // namespace account::ui
