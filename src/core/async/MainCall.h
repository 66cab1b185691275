#pragma once

#include "core/async/Channel.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace core {

/// Runs `body` on Main and hands its result (or its exception) back to the calling worker, which
/// waits cancellably: a task that needs UI state for a moment hops there and back. On Main itself
/// `body` runs at once. When the task is cancelled while it waits, `body` may still run later, with
/// nobody to receive its result.
template <class Body> auto callOnMain(Body body) -> std::invoke_result_t<Body&>
{
    using T = std::invoke_result_t<Body&>;
    if (Dispatchers::onMainThread()) {
        return body();
    }
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Outcome = std::variant<Value, std::exception_ptr>;
    auto answer = std::make_shared<Channel<Outcome>>();
    Dispatchers::main().post([answer, body = std::move(body)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                body();
                answer->trySend(Outcome(std::in_place_index<0>));
            } else {
                answer->trySend(Outcome(std::in_place_index<0>, body()));
            }
        } catch (...) {
            answer->trySend(Outcome(std::in_place_index<1>, std::current_exception()));
        }
    });
    Outcome outcome = answer->receive();
    if (outcome.index() == 1) {
        std::rethrow_exception(std::get<1>(outcome));
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(std::get<0>(outcome));
    }
}

} // namespace core
