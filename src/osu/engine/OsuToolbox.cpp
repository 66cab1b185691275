#include "osu/engine/OsuToolbox.h"

#include "osu/engine/AnalysisException.h"
#include "osu/engine/BeatmapAnalyser.h"
#include "osu/engine/EngineTexts.h"
#include "osu/engine/HistoryJson.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/BeatmapInput.h"
#include "osu/data/BeatmapSource.h"
#include "osu/data/HistoryStorage.h"

#include "core/DecimalText.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/Job.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"
#include "core/async/SerialDispatcher.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace osu::engine {

struct OsuToolbox::Core {
    Core(core::Scope::FailureHandler handler, core::Clock& stamps, OsuToolbox& toolbox)
        : report(std::move(handler))
        , clock(stamps)
        , owner(toolbox)
    {
    }

    /// The app's handler of unexpected failures.
    const core::Scope::FailureHandler report;
    core::Clock& clock;
    /// Reached only on Main while this core is alive, and the toolbox owns it.
    OsuToolbox& owner;

    core::StateFlow<std::string> input { std::string() };
    core::StateFlow<AnalysisOptions> options { AnalysisOptions {} };
    core::StateFlow<std::vector<BeatmapFile>> difficulties { std::vector<BeatmapFile> {} };
    core::StateFlow<std::string> sourceLabel { std::string() };
    core::StateFlow<std::int32_t> selected { -1 };
    core::StateFlow<ToolStage> stage { ToolStage::Idle };
    core::StateFlow<std::optional<std::string>> error { std::nullopt };
    core::StateFlow<std::optional<Analysis>> result { std::nullopt };
    core::StateFlow<AnalysisOptions> resultOptions { AnalysisOptions {} };
    core::StateFlow<std::int32_t> loadCount { 0 };
    core::StateFlow<std::vector<HistoryEntry>> history { std::vector<HistoryEntry> {} };

    // Main only.
    std::function<void()> retryAction;
    std::optional<core::Job> job;
    std::uint64_t generation = 0;
    std::uint64_t historyGeneration = 0;
    bool historyLoaded = false;
    std::shared_ptr<HistoryStorage> storage;

    /// Storage calls, one at a time in the order started; they hold the storage, not the core,
    /// so a save outlives its toolbox.
    core::SerialDispatcher historyQueue { core::Dispatchers::io() };
    // Last, so it goes first and cancels the jobs.
    core::Scope scope { report };

    /// Ends the running job and makes its number stale.
    void stopJob()
    {
        if (job) {
            job->cancel();
            job.reset();
        }
        ++generation;
    }

    /// Writes the current list (the list of this moment) after the saves already started.
    void saveHistory()
    {
        if (storage == nullptr) {
            return;
        }
        historyQueue.post([storage = storage, entries = history.value()] {
            try {
                storage->write(encodeHistory(entries));
            } catch (...) {
                // A failed write leaves the file as it was; the next save writes the list again.
            }
        });
    }
};

/// What a job's body uses to touch the state: only on Main and only while the job is current.
class OsuToolbox::Step {
public:
    Step(std::weak_ptr<Core> core, std::uint64_t number)
        : core_(std::move(core))
        , number_(number)
    {
    }

    /// Runs `change` on Main and returns what it returns; a job that is no longer current ends
    /// there, as cancelled.
    template <class F> auto apply(F change)
    {
        using T = std::invoke_result_t<F&, Core&>;
        using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
        std::optional<Value> outcome = core::callOnMain(
            [core = core_, number = number_, change = std::move(change)]() mutable -> std::optional<Value> {
                const std::shared_ptr<Core> alive = core.lock();
                if (alive == nullptr || alive->generation != number) {
                    return std::nullopt;
                }
                if constexpr (std::is_void_v<T>) {
                    change(*alive);
                    return std::monostate {};
                } else {
                    return change(*alive);
                }
            });
        if (!outcome) {
            throw core::Cancelled();
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*outcome);
        }
    }

    /// Queues `change` on Main without waiting; it applies only while the job is current.
    void post(std::function<void(Core&)> change) const
    {
        core::Dispatchers::main().post([core = core_, number = number_, change = std::move(change)] {
            const std::shared_ptr<Core> alive = core.lock();
            if (alive != nullptr && alive->generation == number) {
                change(*alive);
            }
        });
    }

private:
    std::weak_ptr<Core> core_;
    std::uint64_t number_;
};

namespace {

/// The text of a failure that is not the tool's own: only a failure written for people is shown;
/// any other is unexpected and goes to `report` as well.
std::string otherFailure(const std::exception_ptr& failure, const core::Scope::FailureHandler& report)
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::Failure& known) {
        const std::string message = known.message();
        if (!core::text::isBlank(message)) {
            return analysisFailedWith(message);
        }
    } catch (...) {
        // A library's exception names its type or its internals, which say nothing to the user.
    }
    report(failure);
    return std::string(kAnalysisFailed);
}

} // namespace

OsuToolbox::OsuToolbox(core::Scope::FailureHandler report, core::Clock& clock)
    : core_(std::make_shared<Core>(std::move(report), clock, *this))
{
}

OsuToolbox::~OsuToolbox()
{
    core_->scope.cancel();
}

const core::StateFlow<std::string>& OsuToolbox::input() const
{
    return core_->input;
}
const core::StateFlow<AnalysisOptions>& OsuToolbox::options() const
{
    return core_->options;
}
const core::StateFlow<std::vector<BeatmapFile>>& OsuToolbox::difficulties() const
{
    return core_->difficulties;
}
const core::StateFlow<std::string>& OsuToolbox::sourceLabel() const
{
    return core_->sourceLabel;
}
const core::StateFlow<std::int32_t>& OsuToolbox::selected() const
{
    return core_->selected;
}
const core::StateFlow<ToolStage>& OsuToolbox::stage() const
{
    return core_->stage;
}
const core::StateFlow<std::optional<std::string>>& OsuToolbox::error() const
{
    return core_->error;
}
const core::StateFlow<std::optional<Analysis>>& OsuToolbox::result() const
{
    return core_->result;
}
const core::StateFlow<AnalysisOptions>& OsuToolbox::resultOptions() const
{
    return core_->resultOptions;
}
const core::StateFlow<std::int32_t>& OsuToolbox::loadCount() const
{
    return core_->loadCount;
}
const core::StateFlow<std::vector<HistoryEntry>>& OsuToolbox::history() const
{
    return core_->history;
}

void OsuToolbox::setInput(std::string input)
{
    core_->input.set(std::move(input));
}

void OsuToolbox::setOptions(AnalysisOptions options)
{
    core_->options.set(std::move(options));
}

void OsuToolbox::setSelected(std::int32_t index)
{
    core_->selected.set(index);
}

void OsuToolbox::launch(std::function<void()> retry, ToolStage first, std::function<void(Step&)> body)
{
    Core& state = *core_;
    state.stopJob();
    const std::uint64_t number = state.generation;
    state.error.set(std::nullopt);
    state.retryAction = std::move(retry);
    state.stage.set(first);
    state.job = state.scope.launch(core::Dispatchers::io(),
        [core = std::weak_ptr<Core>(core_), number, body = std::move(body), report = state.report] {
            Step step(core, number);
            try {
                body(step);
                step.post([](Core& done) { done.retryAction = nullptr; });
            } catch (const core::Cancelled&) {
                step.post([](Core& done) { done.stage.set(ToolStage::Idle); });
                throw;
            } catch (const BeatmapException& failure) {
                step.post([message = failure.message(), lasting = failure.lasting()](Core& failed) {
                    failed.error.set(message);
                    // Reading the same map again would end the same: no retry is offered.
                    if (lasting) {
                        failed.retryAction = nullptr;
                    }
                });
            } catch (const AnalysisException& failure) {
                step.post([message = failure.message()](Core& failed) { failed.error.set(message); });
            } catch (...) {
                step.post([message = otherFailure(std::current_exception(), report)](
                              Core& failed) { failed.error.set(message); });
            }
            step.post([](Core& done) { done.stage.set(ToolStage::Idle); });
        });
}

void OsuToolbox::analyse(Step& step, const BeatmapFile& file, const std::shared_ptr<BeatmapAnalyser>& analyser)
{
    const AnalysisOptions options = step.apply([file, analyser](Core& state) {
        state.stage.set(ToolStage::Analysing);
        // A retry after a failed analysis analyses the same difficulty again, without reading it again.
        state.retryAction = [&owner = state.owner, file, analyser] { owner.launchAnalysis(file, analyser); };
        return state.options.value();
    });
    Analysis analysis = analyser->analyze(file.text, options);
    step.apply([options, analysis = std::move(analysis)](Core& state) {
        state.result.set(analysis);
        state.resultOptions.set(options);
        HistoryEntry entry { state.clock.wallMillis(), state.sourceLabel.value(), options, analysis };
        state.history.set(withNewEntry(std::move(entry), state.history.value()));
        if (state.historyLoaded) {
            state.saveHistory();
        }
    });
}

void OsuToolbox::download(std::shared_ptr<BeatmapSource> source, std::shared_ptr<BeatmapAnalyser> analyser)
{
    const std::string input = core_->input.value();
    const BeatmapInput parsed = parseBeatmapInput(input);
    if (parsed.kind == BeatmapInput::Kind::Invalid) {
        fail(std::string(core::text::isBlank(input) ? kInputMissing : kInputUnknown));
        return;
    }
    if (parsed.kind == BeatmapInput::Kind::SetOnly) {
        fail(std::string(kSetLink));
        return;
    }
    const std::int64_t id = parsed.id;
    launch([this, source, analyser] { download(source, analyser); }, ToolStage::Downloading,
        [id, source, analyser](Step& step) {
            BeatmapFile file = source->download(id);
            step.apply([file, id](Core& state) {
                state.difficulties.set({ file });
                state.sourceLabel.set("bid " + core::decimalText(id));
                state.selected.set(0);
                state.result.set(std::nullopt);
                state.loadCount.set(state.loadCount.value() + 1);
            });
            analyse(step, file, analyser);
        });
}

void OsuToolbox::import(std::string name, BeatmapLoader load, std::shared_ptr<BeatmapAnalyser> analyser)
{
    launch([this, name, load, analyser] { import(name, load, analyser); }, ToolStage::Reading,
        [name, load, analyser](Step& step) {
            std::vector<BeatmapFile> files = load();
            const bool none = files.empty();
            // Moved, not copied: an archive's texts may come to 256 MiB.
            std::vector<BeatmapFile> mania = maniaOnly(std::move(files));
            if (mania.empty()) {
                throw BeatmapException(std::string(none ? kNoBeatmapInFile : kNoManiaInFile), true);
            }
            // Key count, then text length, then the version order that maniaOnly gave.
            std::vector<std::pair<std::size_t, BeatmapFile>> measured;
            for (BeatmapFile& file : mania) {
                const std::size_t length = core::text::utf16Length(file.text);
                measured.emplace_back(length, std::move(file));
            }
            std::stable_sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) {
                if (a.second.header.keys != b.second.header.keys) {
                    return a.second.header.keys < b.second.header.keys;
                }
                return a.first < b.first;
            });
            std::vector<BeatmapFile> ordered;
            for (auto& [length, file] : measured) {
                ordered.push_back(std::move(file));
            }
            const bool single = ordered.size() == 1;
            step.apply([name, ordered, single](Core& state) {
                state.difficulties.set(ordered);
                state.sourceLabel.set(name);
                // The field names what shows; a bid left in it would name another map.
                state.input.set({});
                state.result.set(std::nullopt);
                state.loadCount.set(state.loadCount.value() + 1);
                state.selected.set(single ? 0 : -1);
            });
            if (single) {
                analyse(step, ordered.front(), analyser);
            }
        });
}

void OsuToolbox::launchAnalysis(BeatmapFile file, std::shared_ptr<BeatmapAnalyser> analyser)
{
    launch([this, file, analyser] { launchAnalysis(file, analyser); }, ToolStage::Analysing,
        [file, analyser](Step& step) { analyse(step, file, analyser); });
}

void OsuToolbox::fail(std::string message)
{
    Core& state = *core_;
    state.stopJob();
    state.stage.set(ToolStage::Idle);
    state.retryAction = nullptr;
    state.error.set(std::move(message));
}

void OsuToolbox::retry()
{
    if (core_->retryAction) {
        // The action replaces itself when it launches, so it runs from a copy.
        const std::function<void()> action = core_->retryAction;
        action();
    }
}

bool OsuToolbox::canRetry() const
{
    return static_cast<bool>(core_->retryAction);
}

void OsuToolbox::dismissError()
{
    core_->error.set(std::nullopt);
}

bool OsuToolbox::isBusy() const
{
    return core_->stage.value() != ToolStage::Idle;
}

void OsuToolbox::showHistoryEntry(const HistoryEntry& entry)
{
    Core& state = *core_;
    state.stopJob();
    state.stage.set(ToolStage::Idle);
    state.retryAction = nullptr;
    state.error.set(std::nullopt);
    state.difficulties.set({});
    state.selected.set(-1);
    state.sourceLabel.set(entry.source);
    // The field and the options panel show what the saved analysis was made from and with.
    constexpr std::string_view bid = "bid ";
    state.input.set(entry.source.starts_with(bid) ? entry.source.substr(bid.size()) : std::string {});
    state.options.set(entry.options);
    state.result.set(entry.result);
    state.resultOptions.set(entry.options);
    state.loadCount.set(state.loadCount.value() + 1);
}

void OsuToolbox::stop()
{
    core_->stopJob();
    core_->stage.set(ToolStage::Idle);
}

void OsuToolbox::attachHistory(std::shared_ptr<HistoryStorage> storage)
{
    Core& state = *core_;
    if (state.storage != nullptr || storage == nullptr) {
        return;
    }
    state.storage = storage;
    const std::uint64_t generation = state.historyGeneration;
    state.historyQueue.post([core = std::weak_ptr<Core>(core_), storage, generation] {
        HistoryLoad load;
        try {
            const std::optional<std::string> text = storage->read();
            load = text ? decodeHistory(*text) : HistoryLoad {};
        } catch (...) {
            // An unreadable storage loads as an empty history.
        }
        if (!load.complete) {
            try {
                // Kept before the first save can replace it, so what could not be read is not lost.
                storage->keepUnreadable();
            } catch (...) {
                // Nothing more can be done for it; the history itself still loads.
            }
        }
        core::Dispatchers::main().post([core, generation, entries = std::move(load.entries)]() mutable {
            const std::shared_ptr<Core> alive = core.lock();
            if (alive == nullptr || alive->historyGeneration != generation) {
                return;
            }
            const bool wasEmpty = alive->history.value().empty();
            alive->history.set(mergedHistory(alive->history.value(), std::move(entries)));
            alive->historyLoaded = true;
            if (!wasEmpty) {
                alive->saveHistory();
            }
        });
    });
}

void OsuToolbox::clearHistory()
{
    Core& state = *core_;
    ++state.historyGeneration;
    state.history.set({});
    state.historyLoaded = true;
    if (state.storage != nullptr) {
        state.historyQueue.post([storage = state.storage] {
            try {
                storage->clear();
            } catch (...) {
                // A failed clear is not shown; the next save replaces the file anyway.
            }
        });
    }
}

} // namespace osu::engine
