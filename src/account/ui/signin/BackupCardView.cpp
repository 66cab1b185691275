#include "BackupCardView.h"

#include "account/ui/signin/SignInTexts.h"

#include "account/PlatformHelpers.h"

namespace account::ui {

namespace {

std::string shown(const std::string& qq)
{
    return qq.empty() ? SignInTexts::notFilled().toStdString() : qq;
}

} // namespace

BackupCardView backupCardView(const backup::GameBackupState& state)
{
    BackupCardView view;
    view.message = state.message;
    if (state.lastSuccess >= 1) {
        view.lastSync
            = SignInTexts::lastSync(QString::fromStdString(formatShanghaiTime(state.lastSuccess, "yyyy-MM-dd HH:mm")))
                  .toStdString();
    }
    view.busy = state.busy;
    if (state.conflict) {
        view.conflictNote = SignInTexts::qqConflict(QString::fromStdString(shown(state.conflict->local)),
            QString::fromStdString(shown(state.conflict->cloud.qq)))
                                .toStdString();
    }
    view.syncName = (state.busy ? SignInTexts::syncing() : SignInTexts::syncNow()).toStdString();
    return view;
}

} // namespace account::ui
