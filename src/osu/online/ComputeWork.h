#pragma once

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"

#include <string>
#include <string_view>

namespace core::json {
class Value;
}

namespace osu::online {

/// Runs `body` on Compute and waits for it: the parsing and mapping of big replies must not hold a
/// worker meant for requests. The wait outlasts a cancellation, which takes effect once `body`
/// (bounded work over the caller's data) has ended; its failure comes back to the caller.
template <class Body> auto onCompute(Body body)
{
    core::Scope local(core::Scope::failuresAwaited());
    auto task = local.async(core::Dispatchers::compute(), std::move(body));
    core::nonCancellable([&task] { task.join(); });
    core::ensureActive();
    return task.await();
}

/// `body` parsed on Compute; anything that does not parse throws InvalidState(`unreadable`).
[[nodiscard]] core::json::Value parseReply(const std::string& body, std::string_view unreadable);

} // namespace osu::online
