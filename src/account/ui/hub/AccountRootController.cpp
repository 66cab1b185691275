#include "AccountRootController.h"

#include "AccountHub.h"

#include "account/AccountService.h"
#include "account/fortune/DailyFortuneStore.h"
#include "account/hub/AccountFlow.h"
#include "account/hub/FortuneStores.h"
#include "account/hub/OwnerKey.h"
#include "account/hub/PlayerGraph.h"
#include "account/ui/AccountFailures.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"
#include "ui/room/ScreenWork.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <exception>

namespace account::ui {

namespace {

QString stateName(hub::AccountScreen::Kind kind)
{
    using Kind = hub::AccountScreen::Kind;
    switch (kind) {
    case Kind::Login:
        return QStringLiteral("login");
    case Kind::Guest:
        return QStringLiteral("guest");
    case Kind::Rooms:
        return QStringLiteral("rooms");
    case Kind::LegacyChoice:
        return QStringLiteral("legacy");
    case Kind::GuestFailed:
    case Kind::LocalFailed:
    case Kind::RoomFailed:
        return QStringLiteral("failure");
    case Kind::Held:
        return QStringLiteral("held");
    case Kind::NoticesLoading:
    case Kind::Checking:
    case Kind::GuestPreparing:
    case Kind::AwaitingAccess:
    case Kind::Resolving:
    case Kind::RoomPreparing:
        break;
    }
    return QStringLiteral("loading");
}

} // namespace

AccountRootController::AccountRootController(QObject* parent)
    : QObject(parent)
{
}

AccountRootController::~AccountRootController()
{
    feed_.cancel();
}

void AccountRootController::provideFortune()
{
    using Kind = hub::AccountScreen::Kind;
    const bool rooms = screen_.graph != nullptr && (screen_.kind == Kind::Guest || screen_.kind == Kind::Rooms);
    const std::string owner = rooms ? hub::ownerKey(*screen_.graph) : std::string();
    if (owner == fortuneOwner_) {
        return;
    }
    fortuneOwner_ = owner;
    std::unique_ptr<FortuneHost> old = std::move(fortune_);
    QQmlEngine* engine = qmlEngine(this);
    if (!owner.empty() && engine != nullptr && AccountHub::of(*engine)->services().fortunes != nullptr) {
        const AccountHub::Services& services = AccountHub::of(*engine)->services();
        fortune_ = std::make_unique<FortuneHost>(services.fortunes->forOwner(owner), *services.scope,
            services.scope->clock(), design::PlatformUi::of(*engine)->failureHandler());
        QQmlEngine::setObjectOwnership(fortune_.get(), QQmlEngine::CppOwnership);
    }
    Q_EMIT fortuneChanged();
    if (old) {
        // The rooms' bindings let go of it first.
        old.release()->deleteLater();
    }
}

void AccountRootController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr) {
        return;
    }
    AccountHub* hub = AccountHub::of(*engine);
    if (!hub->ready()) {
        return;
    }
    const AccountHub::Services& services = hub->services();
    flow_ = std::make_unique<hub::AccountFlow>(hub::AccountFlow::Collaborators { *services.notices, *services.service,
        *services.binding, *services.graphs, core::Dispatchers::main(), core::Dispatchers::io(), *services.scope });
    feed_ = flow_->screen().subscribe(
        core::Dispatchers::main(), [this](const hub::AccountScreen& value) { show(value); });
    // The rooms' pages that need an account ask for the sign-in through the hub.
    connect(hub, &AccountHub::loginRequested, this, &AccountRootController::requestLogin);
    // The capability switches are read again when the app comes back to the foreground.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && flow_) {
            flow_->foreground();
        }
    });
}

void AccountRootController::show(const hub::AccountScreen& screen)
{
    if (screen == screen_) {
        return;
    }
    screen_ = screen;
    Q_EMIT changed();
    provideFortune();
}

QString AccountRootController::state() const
{
    return stateName(screen_.kind);
}

QString AccountRootController::text() const
{
    const std::string_view text = hub::screenText(screen_.kind);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString AccountRootController::email() const
{
    return screen_.user ? QString::fromStdString(screen_.user->email) : QString();
}

QString AccountRootController::session() const
{
    return screen_.graph ? QString::fromStdString(screen_.graph->session()) : QString();
}

QStringList AccountRootController::loginTarget() const
{
    if (screen_.kind != hub::AccountScreen::Kind::Rooms) {
        return {};
    }
    if (!screen_.loginTarget) {
        return {};
    }
    return { QString::fromStdString(screen_.loginTarget->game), QString::fromStdString(screen_.loginTarget->page) };
}

void AccountRootController::skip()
{
    if (flow_) {
        flow_->skip();
    }
}

void AccountRootController::retry()
{
    if (flow_) {
        flow_->retry();
    }
}

void AccountRootController::chooseLegacy(bool legacy)
{
    if (flow_) {
        flow_->chooseLegacy(legacy);
    }
}

void AccountRootController::requestLogin(const QString& game, const QString& page)
{
    if (flow_) {
        flow_->requestLogin(game.toStdString(), page.toStdString());
    }
}

void AccountRootController::signOut()
{
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr || !AccountHub::of(*engine)->ready()) {
        return;
    }
    const AccountHub::Services& services = AccountHub::of(*engine)->services();
    AccountService& service = *services.service;
    // Signed out either way: a failure only means that a later start may find the stored session.
    ::ui::room::launchAndForget(*services.scope, *services.messages, signOutFailures(),
        design::PlatformUi::of(*engine)->failureHandler(), [&service] { service.logout(); });
}

} // namespace account::ui
