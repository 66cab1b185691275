#pragma once

#include "account/hub/PublicChecks.h"

namespace app {

class DjmaxApplication;

/// The account layer's checks of a home refresh that this app has services for: the software
/// update and the service notices; the account's own checks (nickname, QQ number, inbox) wait for
/// their services and report that they are not available. `application` outlives the checks.
[[nodiscard]] account::hub::PublicChecks applicationPublicChecks(DjmaxApplication& application, bool signedIn);

} // namespace app
