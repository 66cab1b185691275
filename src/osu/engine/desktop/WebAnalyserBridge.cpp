#include "osu/engine/desktop/WebAnalyserBridge.h"

#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"

#include <exception>
#include <utility>

namespace osu::engine {

WebAnalyserBridge::WebAnalyserBridge(std::shared_ptr<DesktopWebAnalyser> analyser)
    : analyser_(std::move(analyser))
    // Every failure is handed to the caller as an outcome; nothing reaches the handler.
    , scope_(core::Scope::failuresHandledByTasks())
{
}

WebAnalyserBridge::~WebAnalyserBridge() = default;

std::function<void()> WebAnalyserBridge::start(std::string text, AnalysisOptions options, Done done)
{
    core::Job job = scope_.launch(core::Dispatchers::io(),
        [analyser = analyser_, text = std::move(text), options = std::move(options), done = std::move(done)] {
            Outcome outcome;
            try {
                outcome.analysis = analyser->analyze(text, options);
            } catch (const core::Cancelled&) {
                throw;
            } catch (const core::Failure& failure) {
                outcome.message = failure.message();
            } catch (const std::exception& failure) {
                outcome.unexpected = failure.what();
            } catch (...) {
                outcome.unexpected = "unknown failure";
            }
            done(std::move(outcome));
        });
    return [job]() mutable { job.cancel(); };
}

void WebAnalyserBridge::prepare()
{
    analyser_->prepare();
}

} // namespace osu::engine
