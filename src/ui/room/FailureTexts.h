#pragma once

#include "core/async/Scope.h"
#include "ui/room/RoomTexts.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace ui::room {

/// How one area of the app words its failures for the user. `known` names the text of each failure
/// the area expects (a network failure, a service's refusal, a full disk); anything it does not
/// know is unexpected: the user sees `general`, and the failure goes to the app's handler, so that
/// no exception's own text (English, internal paths) ever reaches a screen.
struct FailureTexts {
    /// The text of a failure the area expects, or none for one it does not.
    using Known = std::function<std::optional<std::string>(const std::exception& failure)>;

    std::string general = RoomTexts::workFailed().toStdString();
    Known known;

    /// The text for `failure` (never a Cancelled); an unexpected one is first handed to `report`.
    [[nodiscard]] std::string textFor(std::exception_ptr failure, const core::Scope::FailureHandler& report) const;
};

} // namespace ui::room
