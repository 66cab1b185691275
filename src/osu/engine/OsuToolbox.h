#pragma once

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"
#include "osu/engine/HistoryEntry.h"
#include "osu/engine/ToolStage.h"

#include "osu/data/BeatmapFile.h"

#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "core/async/SystemClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osu {
class BeatmapSource;
class HistoryStorage;
} // namespace osu

namespace osu::engine {

class BeatmapAnalyser;

/// Reads a picked file into its difficulties, in the file's order; blocks its worker and throws
/// BeatmapException with its own text when the file cannot be read.
using BeatmapLoader = std::function<std::vector<BeatmapFile>()>;

/// The osu!mania analysis tool: the state behind the toolbox page, the result card and the
/// history, and the jobs that fill it. One job runs at a time: each new request cancels the
/// running one, whose late effects never show. Jobs run on workers; every change of the state
/// happens on Main, and every operation is called there.
class OsuToolbox {
public:
    /// Unexpected failures of its jobs go to `report` (the app's handler) besides the general text
    /// the error panel shows; `clock` stamps the history's entries.
    explicit OsuToolbox(core::Scope::FailureHandler report, core::Clock& clock = core::systemClock());
    /// Cancels the running job without waiting; history writes already started still finish.
    ~OsuToolbox();
    OsuToolbox(const OsuToolbox&) = delete;
    OsuToolbox& operator=(const OsuToolbox&) = delete;

    /// The id or link field.
    [[nodiscard]] const core::StateFlow<std::string>& input() const;
    /// The options of the next analysis.
    [[nodiscard]] const core::StateFlow<AnalysisOptions>& options() const;
    /// The loaded osu!mania difficulties, ordered by key count, then text length, then the
    /// lower-cased version name.
    [[nodiscard]] const core::StateFlow<std::vector<BeatmapFile>>& difficulties() const;
    /// "bid <id>", the picked file's name, or a saved analysis's source.
    [[nodiscard]] const core::StateFlow<std::string>& sourceLabel() const;
    /// The chosen difficulty's index, −1 for none.
    [[nodiscard]] const core::StateFlow<std::int32_t>& selected() const;
    [[nodiscard]] const core::StateFlow<ToolStage>& stage() const;
    /// The message of the error panel.
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& error() const;
    [[nodiscard]] const core::StateFlow<std::optional<Analysis>>& result() const;
    /// The options `result` was computed with.
    [[nodiscard]] const core::StateFlow<AnalysisOptions>& resultOptions() const;
    /// Raised by each load of difficulties and each saved analysis shown, not by analysing again.
    [[nodiscard]] const core::StateFlow<std::int32_t>& loadCount() const;
    /// The saved analyses, newest first, at most 100.
    [[nodiscard]] const core::StateFlow<std::vector<HistoryEntry>>& history() const;

    void setInput(std::string input);
    /// Stores `options` as they are; the page normalises them first.
    void setOptions(AnalysisOptions options);
    /// The difficulty the user picked (the page analyses it next); −1 for none.
    void setSelected(std::int32_t index);

    /// Reads the input: a difficulty id starts the download, then the analysis; anything else
    /// fails with the input's message (no retry).
    void download(std::shared_ptr<BeatmapSource> source, std::shared_ptr<BeatmapAnalyser> analyser);
    /// Reads a picked file named `name`: one osu!mania difficulty is analysed at once; several
    /// wait for the user's choice.
    void import(std::string name, BeatmapLoader load, std::shared_ptr<BeatmapAnalyser> analyser);
    /// Analyses `file` with the options held when the analysis starts.
    void launchAnalysis(BeatmapFile file, std::shared_ptr<BeatmapAnalyser> analyser);
    /// Ends the running job and shows `message`, without a retry.
    void fail(std::string message);
    /// Repeats the last download, import or analysis that has not succeeded; nothing without one.
    void retry();
    void dismissError();
    [[nodiscard]] bool isBusy() const;
    /// Whether retry() has something to repeat: after a download, import or analysis that has not
    /// succeeded, not after fail() or an input check.
    [[nodiscard]] bool canRetry() const;
    /// Shows a saved analysis: the running job ends, the difficulties go, the entry's result,
    /// options and source show, the input holds its bid (empty for a picked file), the next
    /// analysis takes its options, and the load count rises.
    void showHistoryEntry(const HistoryEntry& entry);
    /// Ends the running job at once (an account change): its end shows nothing.
    void stop();

    /// Attaches the account's storage once and merges its document in; later calls do nothing.
    void attachHistory(std::shared_ptr<HistoryStorage> storage);
    /// Empties the history, here and in the storage.
    void clearHistory();

private:
    struct Core;
    class Step;

    void launch(std::function<void()> retry, ToolStage first, std::function<void(Step&)> body);
    static void analyse(Step& step, const BeatmapFile& file, const std::shared_ptr<BeatmapAnalyser>& analyser);

    std::shared_ptr<Core> core_;
};

} // namespace osu::engine
