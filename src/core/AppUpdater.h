#pragma once

#include "core/ApplicationIdentity.h"
#include "core/UpdateState.h"
#include "core/async/StateFlow.h"

#include <optional>
#include <string>

namespace core {

/// What the UI reads of the app's update checker.
class AppUpdater {
public:
    virtual ~AppUpdater() = default;

    /// The download page of the release found, while the phase is AVAILABLE; else nothing.
    [[nodiscard]] virtual std::optional<std::string> browserUpdateUrl() const = 0;

    /// The running app.
    [[nodiscard]] virtual const ApplicationIdentity& identity() const = 0;

    /// The checker's state, read-only.
    [[nodiscard]] virtual const StateFlow<UpdateState>& state() const = 0;

    /// Publishes the current state with `notify` false.
    virtual void dismissNotice() = 0;
};

} // namespace core
