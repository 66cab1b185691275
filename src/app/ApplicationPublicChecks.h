#pragma once

#include "account/hub/PublicChecks.h"

#include <memory>

namespace app {

class Application;
class UserGameGraph;

/// The account layer's checks of a home refresh that this app has services for: the software
/// update, the service notices and, for a signed-in account, the QQ check of the graph's backup
/// worker (nothing to say without one); the account's other checks (nickname, inbox) wait for
/// their services and report that they are not available. `application` outlives the checks.
[[nodiscard]] account::hub::PublicChecks applicationPublicChecks(
    Application& application, const std::shared_ptr<UserGameGraph>& graph);

} // namespace app
