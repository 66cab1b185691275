#include "app/ApplicationPublicChecks.h"

#include "account/ServiceNotices.h"
#include "app/DjmaxApplication.h"
#include "core/DesktopAppUpdates.h"

namespace app {

account::hub::PublicChecks applicationPublicChecks(DjmaxApplication& application, bool signedIn)
{
    account::hub::PublicChecks checks;
    checks.signedIn = signedIn;
    checks.update = [&application](bool reuseStartup) { return application.updates().checkAndWait(reuseStartup); };
    checks.notices = [&application](bool reuseStartup) { return application.notices().refreshAndWait(reuseStartup); };
    return checks;
}

} // namespace app
