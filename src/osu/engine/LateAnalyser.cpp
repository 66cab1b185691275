#include "osu/engine/LateAnalyser.h"

#include "osu/engine/AnalyserBridge.h"
#include "osu/engine/AnalysisException.h"
#include "osu/engine/EngineTexts.h"

#include "core/async/CurrentJob.h"

#include <stdexcept>
#include <utility>

namespace osu::engine {

namespace {

/// Where one analysis's outcome meets the worker that waits for it.
struct Pending {
    std::mutex mutex;
    std::condition_variable_any done;
    std::optional<AnalyserBridge::Outcome> outcome;
};

} // namespace

LateAnalyser::LateAnalyser(std::int64_t arrivalMillis)
    : arrivalMillis_(arrivalMillis)
{
}

LateAnalyser::~LateAnalyser() = default;

void LateAnalyser::attach(std::shared_ptr<AnalyserBridge> bridge)
{
    if (bridge == nullptr) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        if (bridge_ != nullptr) {
            return;
        }
        bridge_ = std::move(bridge);
    }
    arrived_.notify_all();
}

bool LateAnalyser::attached() const
{
    const std::lock_guard lock(mutex_);
    return bridge_ != nullptr;
}

void LateAnalyser::prepare()
{
    std::shared_ptr<AnalyserBridge> bridge;
    {
        const std::lock_guard lock(mutex_);
        bridge = bridge_;
    }
    if (bridge != nullptr) {
        bridge->prepare();
    } else {
        wanted_.set(true);
    }
}

std::shared_ptr<AnalyserBridge> LateAnalyser::awaitBridge()
{
    {
        const std::lock_guard lock(mutex_);
        if (bridge_ != nullptr) {
            return bridge_;
        }
    }
    wanted_.set(true);
    try {
        return core::withTimeout(arrivalMillis_, [&] {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, core::currentStopToken(), [&] { return bridge_ != nullptr; });
            if (bridge_ == nullptr) {
                lock.unlock();
                core::ensureActive();
            }
            return bridge_;
        });
    } catch (const core::TimeoutCancelled&) {
        throw AnalysisException(std::string(kEngineStartFailed));
    }
}

Analysis LateAnalyser::analyze(std::string_view beatmapText, const AnalysisOptions& options)
{
    const std::shared_ptr<AnalyserBridge> bridge = awaitBridge();
    const auto pending = std::make_shared<Pending>();
    std::function<void()> stop
        = bridge->start(std::string(beatmapText), options, [pending](AnalyserBridge::Outcome outcome) {
              {
                  const std::lock_guard lock(pending->mutex);
                  pending->outcome = std::move(outcome);
              }
              pending->done.notify_all();
          });
    std::optional<AnalyserBridge::Outcome> outcome;
    {
        std::unique_lock lock(pending->mutex);
        pending->done.wait(lock, core::currentStopToken(), [&] { return pending->outcome.has_value(); });
        outcome = std::move(pending->outcome);
    }
    if (!outcome) {
        // Cancelled: the engine's own job stops too, so the next analysis need not wait for it.
        if (stop) {
            stop();
        }
        core::ensureActive();
        throw core::Cancelled();
    }
    if (outcome->analysis) {
        return std::move(*outcome->analysis);
    }
    if (outcome->message) {
        throw AnalysisException(*outcome->message);
    }
    // Not for the user's eyes: the toolbox shows its general text and hands this to the app's handler.
    throw std::runtime_error("analysis engine: " + outcome->unexpected.value_or("ended without an outcome"));
}

} // namespace osu::engine
