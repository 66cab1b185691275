#include "app/ApplicationPublicChecks.h"

#include "account/ServiceNotices.h"
#include "account/fortune/DailyFortuneStore.h"
#include "account/gamebackup/GameBackup.h"
#include "account/gamebackup/GameBackupSlot.h"
#include "account/hub/OwnerKey.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"
#include "core/DesktopAppUpdates.h"
#include "djmax/data/Repository.h"

namespace app {

account::hub::PublicChecks applicationPublicChecks(
    Application& application, const std::shared_ptr<UserGameGraph>& graph)
{
    account::hub::PublicChecks checks;
    checks.signedIn = graph->uid() != "guest";
    if (checks.signedIn) {
        checks.qq = [weak = std::weak_ptr(graph)]() -> std::optional<std::string> {
            const std::shared_ptr<UserGameGraph> open = weak.lock();
            const auto worker = open != nullptr ? open->backup().current() : nullptr;
            if (worker == nullptr) {
                return std::nullopt;
            }
            return worker->checkQq();
        };
    }
    // The owner's store, the one the rooms' fortune card shows; it reports its own failures there.
    checks.fortune = [store = application.fortunes().forOwner(
                          account::hub::ownerKey(graph->uid(), graph->repository().storageId()))] { store->refresh(); };
    checks.update = [&application](bool reuseStartup) { return application.updates().checkAndWait(reuseStartup); };
    checks.notices = [&application](bool reuseStartup) { return application.notices().refreshAndWait(reuseStartup); };
    return checks;
}

} // namespace app
