#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace demo {

/// What the demo's account service publishes: the bootstrap (notices and update policy, with the
/// service's time at each request) and each notice's own document by id.
struct DemoNotices {
    std::function<std::string()> bootstrap;
    std::vector<std::pair<std::string, std::string>> notices;
};

/// A welcome for every room, one due for the DJMAX room only and a pinned one that never pops up,
/// all begun before `startSeconds`; with `forceUpdate` also a policy that forces an update on every
/// version of the app, announced by a notice of its own. Throws when a notice breaks the service's
/// rules, so a mistake shows when the demo starts rather than in the app.
[[nodiscard]] DemoNotices demoNotices(bool forceUpdate, std::int64_t startSeconds);

} // namespace demo
