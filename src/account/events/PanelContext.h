#pragma once

#include "account/events/EventDrafts.h"
#include "account/events/EventsPanelParams.h"
#include "account/events/EventsState.h"

#include "core/async/DelayedPost.h"
#include "core/async/Scope.h"
#include "core/json/Value.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace account::events {

/// What the events panel's parts share: its collaborators and parameters, the state they all
/// change, the scope their requests run in, the drafts, and the one way to run a request and to
/// word its failure. Everything is on Main; requests run as jobs of the scope on the I/O dispatcher
/// and hand their answers back through Main, where answers of superseded work apply nothing.
struct PanelContext {
    using Done = std::function<void(std::exception_ptr)>;

    /// A piece of work that a change of its key starts again: the answers of its older runs and
    /// its pending timer apply nothing once restarted.
    struct Effect {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        core::DelayedPost timer;
    };

    /// A form's drafts are written this long after its last change.
    static constexpr std::int64_t DRAFT_DELAY_MILLIS = 250;

    PanelContext(EventsPanelCollaborators with, EventsPanelParams opened);

    [[nodiscard]] std::string userId() const;
    /// Brings every part in line with the state (`reconcile`), then tells `changed`; a change
    /// while that runs goes round once more.
    void notify();
    static void restart(Effect& effect);
    /// Runs `work` on the I/O dispatcher and `then` with its result on Main, while `alive`.
    void launch(const std::shared_ptr<bool>& alive, std::function<core::json::Value()> work,
        std::function<void(core::json::Value)> then, Done failed);
    [[nodiscard]] std::string failureText(std::exception_ptr failure, const std::string& fallback) const;
    /// For work the next change repeats (the reference's upload, a draft's commit): a failure the
    /// panel would word shows nothing, as the next try may pass; any other still goes to the app.
    [[nodiscard]] Done triedAgainLater() const;

    EventsPanelCollaborators collaborators;
    EventsPanelParams params;
    EventsState state;
    core::Scope scope;
    std::shared_ptr<EventDrafts> drafts = std::make_shared<EventDrafts>();
    std::function<void()> reconcile;
    std::function<void()> changed;
    /// False once the panel goes: what it posted to Main finds nothing to apply to.
    std::shared_ptr<bool> life = std::make_shared<bool>(true);

private:
    bool notifying_ = false;
    bool again_ = false;
};

/// A number as part of an effect's key: its decimal text, "-" without one.
[[nodiscard]] std::string numberKey(const std::optional<double>& value);

} // namespace account::events
