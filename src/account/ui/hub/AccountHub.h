#pragma once

#include "account/NoticesState.h"

#include "core/async/Scope.h"
#include "core/async/StateFlow.h"

#include <QObject>
#include <QString>

class QQmlEngine;

namespace core {
class Scope;
}

namespace account {
class AccountBinding;
class AccountService;
} // namespace account

namespace account::hub {
class FortuneStores;
class GameGraphs;
} // namespace account::hub

namespace design {
class TransientMessages;
}

namespace account::ui {

/// What the account hub's screens of one QML engine work with: the account service, the storage
/// binding, the per-player graphs, the service notices' state, the scope of the hub's tasks (joined
/// before the service goes), the message bar and the owners' daily-fortune stores. The app shell
/// fills it before it loads the root; the controllers find it through their engine.
class AccountHub : public QObject {
    Q_OBJECT

public:
    struct Services {
        AccountService* service = nullptr;
        AccountBinding* binding = nullptr;
        hub::GameGraphs* graphs = nullptr;
        const core::StateFlow<NoticesState>* notices = nullptr;
        core::Scope* scope = nullptr;
        design::TransientMessages* messages = nullptr;
        /// The current owner's daily-fortune store; without it the rooms offer no fortune.
        hub::FortuneStores* fortunes = nullptr;
        /// Where the screens' unexpected failures go: the app's handler.
        core::Scope::FailureHandler report;
    };

    explicit AccountHub(QObject* parent = nullptr);

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static AccountHub* of(QQmlEngine& engine);

    /// Empty until the shell sets them; the account root then shows its loading placeholder.
    [[nodiscard]] const Services& services() const { return services_; }
    [[nodiscard]] bool ready() const;
    void setServices(Services services) { services_ = services; }

    /// A page of the rooms asks for the sign-in screen, to come back to `page` of `game` after it.
    void requestLogin(const QString& game, const QString& page) { Q_EMIT loginRequested(game, page); }

Q_SIGNALS:
    /// The account root shows the sign-in screen on it.
    void loginRequested(const QString& game, const QString& page);

private:
    Services services_;
};

} // namespace account::ui
