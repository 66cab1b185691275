#pragma once

#include "account/hub/GameGraphs.h"

namespace app {

class Application;

/// The account hub's graph switching over the application's userGames and closeGames.
class AccountGraphs final : public account::hub::GameGraphs {
public:
    /// `application` outlives it.
    explicit AccountGraphs(Application& application);

    [[nodiscard]] std::shared_ptr<account::hub::PlayerGraph> open(
        const std::string& uid, const std::string& storageId) override;
    /// With no expected owner the open graph closes whoever it belongs to, as a forced update needs.
    void close(const std::optional<std::string>& expectedUid) override;

private:
    Application& application_;
};

} // namespace app
