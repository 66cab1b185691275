#include "account/ui/community/ProfileSyncPanelController.h"

#include "account/community/CommunityTexts.h"
#include "account/ui/community/CommunityTexts.h"
#include "core/Failure.h"
#include "core/text/Utf16.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/ScreenWork.h"

#include <memory>

namespace account::ui::community {

namespace {

::ui::room::FailureTexts cloudTexts()
{
    return { CommunityTexts::cloudNameFailed().toStdString(),
        [](const std::exception& failure) -> std::optional<std::string> {
            if (dynamic_cast<const core::InvalidState*>(&failure) != nullptr
                && std::string_view(failure.what()) == ::account::community::texts::kLocalNameChanged) {
                return std::string(failure.what());
            }
            return std::nullopt;
        } };
}

} // namespace

ProfileSyncPanelController::ProfileSyncPanelController(QObject* parent)
    : QObject(parent)
{
}

ProfileSyncPanelController::~ProfileSyncPanelController()
{
    feed_.cancel();
}

void ProfileSyncPanelController::setPanels(CommunityPanels* panels)
{
    if (panels == panels_) {
        return;
    }
    feed_.cancel();
    delete syncWork_;
    delete cloudWork_;
    syncWork_ = nullptr;
    cloudWork_ = nullptr;
    panels_ = panels;
    state_ = {};
    if (panels_ != nullptr) {
        const CommunityPanels::Services& services = panels_->services();
        syncWork_ = new ::ui::room::ScreenWork(services.scope, {}, services.report, this);
        cloudWork_ = new ::ui::room::ScreenWork(services.scope, cloudTexts(), services.report, this);
        connect(syncWork_, &::ui::room::ScreenWork::busyChanged, this, &ProfileSyncPanelController::changed);
        connect(cloudWork_, &::ui::room::ScreenWork::busyChanged, this, &ProfileSyncPanelController::changed);
        connect(cloudWork_, &::ui::room::ScreenWork::failed, this,
            [&messages = services.messages](const QString& text) { messages.send(text.toStdString()); });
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

bool ProfileSyncPanelController::busy() const
{
    return state_.busy || (syncWork_ != nullptr && syncWork_->busy()) || (cloudWork_ != nullptr && cloudWork_->busy());
}

QString ProfileSyncPanelController::message() const
{
    return guest() ? CommunityTexts::guestNote() : QString::fromStdString(state_.message);
}

QString ProfileSyncPanelController::cloudLine() const
{
    return state_.cloudName ? CommunityTexts::cloudName(QString::fromStdString(*state_.cloudName)) : QString();
}

bool ProfileSyncPanelController::cloudChoiceShown() const
{
    return state_.cloudName
        && core::text::utf16Length(*state_.cloudName) <= account::community::ProfileNameSync::MAX_LOCAL_UNITS;
}

QString ProfileSyncPanelController::syncLabel() const
{
    return state_.busy ? CommunityTexts::syncingName() : CommunityTexts::resyncName();
}

void ProfileSyncPanelController::launchSync(bool force)
{
    if (guest() || syncWork_ == nullptr || busy()) {
        return;
    }
    // The sync reports its own outcome in its message; nothing but a cancellation leaves it.
    syncWork_->start([sync = panels_->services().nameSync, force] { sync->sync(force); }, [] {});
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
    if (guest() || cloudWork_ == nullptr || busy() || !cloudChoiceShown()) {
        return;
    }
    cloudWork_->start([sync = panels_->services().nameSync] { sync->useCloud(); }, [] {});
}

} // namespace account::ui::community
