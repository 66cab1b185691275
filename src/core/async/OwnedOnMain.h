#pragma once

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <memory>

namespace core {

/// Shares `object` and deletes it on Main, whichever thread lets go of it last: for objects whose
/// Qt parts live on Main. Once Main has gone (the app is ending), it is deleted where the task that
/// would have carried it there is dropped.
template <class T> [[nodiscard]] std::shared_ptr<T> ownedOnMain(std::unique_ptr<T> object)
{
    return std::shared_ptr<T>(object.release(), [](T* raw) {
        if (Dispatchers::onMainThread()) {
            delete raw;
            return;
        }
        // The task owns the object, so a task dropped unrun still deletes it.
        auto owned = std::make_shared<std::unique_ptr<T>>(raw);
        Dispatchers::main().post([owned] { owned->reset(); });
    });
}

} // namespace core
