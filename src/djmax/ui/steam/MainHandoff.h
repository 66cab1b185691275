#pragma once

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace djmax::ui {

/// Runs `work` on a worker in `scope`, then `apply` with its result on Main while `owner` still
/// lives; a cancelled job applies nothing. The reminder screens ask the notification center and
/// write the user defaults this way, off the UI thread.
template <class Work, class Apply> core::Job workThenApply(core::Scope& scope, QObject* owner, Work work, Apply apply)
{
    return scope.launch(core::Dispatchers::io(),
        [owner = QPointer<QObject>(owner), work = std::move(work), apply = std::move(apply)]() mutable {
            auto result = work();
            core::ensureActive();
            core::Dispatchers::main().post([owner, result = std::move(result), apply = std::move(apply)]() mutable {
                if (owner != nullptr) {
                    apply(std::move(result));
                }
            });
        });
}

} // namespace djmax::ui
