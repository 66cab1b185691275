#pragma once

#include "account/hub/AccountScreen.h"
#include "account/ui/fortune/FortuneHost.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace account::hub {
class AccountFlow;
}

namespace account::ui {

/// The account root's view of the sign-in flow: which state shows, its text, the signed-in account
/// and the open graph's session, and the actions of the login, choice and failure screens. It runs
/// the flow of its engine's AccountHub from the moment QML completes it. Main thread.
class AccountRootController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// "loading", "login", "guest", "legacy", "failure" or "rooms".
    Q_PROPERTY(QString state READ state NOTIFY changed FINAL)
    /// The loading label or the failure text.
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(bool choosing READ choosing NOTIFY changed FINAL)
    /// Names the open graph; empty while none is on screen. Everything kept per opening follows it.
    Q_PROPERTY(QString session READ session NOTIFY changed FINAL)
    /// Where the rooms go after a sign-in that a page asked for: [game, page], or empty.
    Q_PROPERTY(QStringList loginTarget READ loginTarget NOTIFY changed FINAL)
    /// The daily fortune of whoever the rooms belong to (the account, or the guest space), which the
    /// rooms provide as DailyFortune.host; null while no rooms show.
    Q_PROPERTY(account::ui::FortuneHost* fortune READ fortune NOTIFY fortuneChanged FINAL)

public:
    explicit AccountRootController(QObject* parent = nullptr);
    ~AccountRootController() override;

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] QString state() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool signedIn() const { return screen_.user.has_value(); }
    [[nodiscard]] QString email() const;
    [[nodiscard]] bool choosing() const { return screen_.choosing; }
    [[nodiscard]] QString session() const;
    [[nodiscard]] QStringList loginTarget() const;
    [[nodiscard]] const hub::AccountScreen& screen() const { return screen_; }
    [[nodiscard]] FortuneHost* fortune() const { return fortune_.get(); }

    Q_INVOKABLE void skip();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void chooseLegacy(bool legacy);
    Q_INVOKABLE void requestLogin(const QString& game, const QString& page);
    /// Signs the account out; the guest space follows.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void changed();
    void fortuneChanged();

private:
    void show(const hub::AccountScreen& screen);
    /// Follows the owner of the rooms on screen with its fortune host.
    void provideFortune();

    std::unique_ptr<hub::AccountFlow> flow_;
    hub::AccountScreen screen_;
    core::Subscription feed_;
    std::string fortuneOwner_;
    std::unique_ptr<FortuneHost> fortune_;
};

} // namespace account::ui
