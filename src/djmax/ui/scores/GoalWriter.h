#pragma once

#include <cstdint>
#include <optional>

namespace core {
class Dispatcher;
class Scope;
} // namespace core

namespace djmax {
class PreferenceStore;
}

namespace djmax::ui {

/// Writes the DJ POWER goals of one data space in that space's own scope (the player graph's), not in
/// a page's: a goal applied just before the user leaves the scores tab is still stored. A write that
/// fails leaves the stored goal as it was; the panel shows nothing for it.
class GoalWriter {
public:
    /// `scope` and `preferences` outlive the writer; writes block a worker of `dispatcher`.
    GoalWriter(core::Scope& scope, core::Dispatcher& dispatcher, PreferenceStore& preferences);

    /// Stores the goal of player `user` in key mode `button`, or removes it when `goal` is none.
    void write(std::int64_t user, std::int32_t button, std::optional<double> goal);

private:
    core::Scope& scope_;
    core::Dispatcher& dispatcher_;
    PreferenceStore& preferences_;
};

} // namespace djmax::ui
