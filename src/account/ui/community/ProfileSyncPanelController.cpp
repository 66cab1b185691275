#include "account/ui/community/ProfileSyncPanelController.h"

#include "account/ui/community/CommunityTexts.h"
#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/text/Utf16.h"
#include "ui/room/ScreenWork.h"

#include <memory>

namespace account::ui::community {

ProfileSyncPanelController::ProfileSyncPanelController(QObject* parent)
    : QObject(parent)
{
}

ProfileSyncPanelController::~ProfileSyncPanelController()
{
    feed_.cancel();
    if (scope_) {
        scope_->cancel();
    }
}

void ProfileSyncPanelController::setPanels(CommunityPanels* panels)
{
    if (panels == panels_) {
        return;
    }
    feed_.cancel();
    if (scope_) {
        scope_->cancel();
        scope_.reset();
    }
    panels_ = panels;
    state_ = {};
    if (panels_ != nullptr) {
        scope_.emplace(panels_->services().scope.child());
        if (const auto& sync = panels_->services().nameSync) {
            feed_ = sync->state().subscribe(
                panels_->services().main, [this](const account::community::NameSyncState& next) {
                    state_ = next;
                    Q_EMIT changed();
                });
        }
    }
    Q_EMIT changed();
}

bool ProfileSyncPanelController::guest() const
{
    return panels_ == nullptr || panels_->services().nameSync == nullptr;
}

QString ProfileSyncPanelController::message() const
{
    return guest() ? CommunityTexts::guestNote() : QString::fromStdString(state_.message);
}

QString ProfileSyncPanelController::cloudLine() const
{
    return state_.cloudName ? QStringLiteral("云端昵称：") + QString::fromStdString(*state_.cloudName) : QString();
}

bool ProfileSyncPanelController::cloudChoiceShown() const
{
    return state_.cloudName
        && core::text::utf16Length(*state_.cloudName) <= account::community::ProfileNameSync::MAX_LOCAL_UNITS;
}

QString ProfileSyncPanelController::syncLabel() const
{
    return state_.busy ? QStringLiteral("正在同步昵称") : QStringLiteral("重新同步昵称");
}

void ProfileSyncPanelController::launchSync(bool force)
{
    if (guest() || !scope_ || state_.busy) {
        return;
    }
    // The sync reports its own outcome in its message; nothing but a cancellation leaves it.
    std::shared_ptr<account::community::ProfileNameSync> sync = panels_->services().nameSync;
    scope_->launch(core::Dispatchers::io(), [sync, force] { sync->sync(force); });
}

void ProfileSyncPanelController::useLocal()
{
    launchSync(true);
}

void ProfileSyncPanelController::resync()
{
    launchSync(false);
}

void ProfileSyncPanelController::useCloud()
{
    if (guest() || !scope_ || state_.busy || !cloudChoiceShown()) {
        return;
    }
    const CommunityPanels::Services& services = panels_->services();
    ::ui::room::FailureTexts texts { "未能使用云端昵称，请重试",
        [](const std::exception& failure) -> std::optional<std::string> {
            if (dynamic_cast<const core::InvalidState*>(&failure) != nullptr
                && std::string_view(failure.what()) == "本机昵称已改变，请重试") {
                return std::string(failure.what());
            }
            return std::nullopt;
        } };
    ::ui::room::launchAndForget(*scope_, services.messages, std::move(texts), services.report,
        [sync = services.nameSync] { sync->useCloud(); });
}

} // namespace account::ui::community
