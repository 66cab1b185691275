#pragma once

#include "core/async/Scope.h"

#include <memory>

namespace osu {
class BeatmapSource;
class HistoryStorage;
} // namespace osu

namespace osu::online {
class OsuOnlineStack;
}

namespace osu::engine {

class BeatmapAnalyser;
class OsuToolbox;

/// The osu! module's holder for one run of the app: the toolbox of the signed-in account, the
/// slot of the online stack built last, and the engine, source and history storage that stand in
/// for the room's own where set (tests).
/// Main thread only.
class OsuSession {
public:
    /// The toolboxes it makes report their unexpected failures to `report`, the app's handler.
    explicit OsuSession(core::Scope::FailureHandler report);
    ~OsuSession();
    OsuSession(const OsuSession&) = delete;
    OsuSession& operator=(const OsuSession&) = delete;

    [[nodiscard]] const std::shared_ptr<OsuToolbox>& toolbox() const { return toolbox_; }

    [[nodiscard]] const std::shared_ptr<BeatmapAnalyser>& analyser() const { return analyser_; }
    [[nodiscard]] const std::shared_ptr<BeatmapSource>& source() const { return source_; }
    [[nodiscard]] const std::shared_ptr<HistoryStorage>& history() const { return history_; }
    void setAnalyser(std::shared_ptr<BeatmapAnalyser> analyser);
    void setSource(std::shared_ptr<BeatmapSource> source);
    void setHistory(std::shared_ptr<HistoryStorage> history);

    /// The online stack's slot, none until the application gives it one.
    [[nodiscard]] online::OsuOnlineStack* online() const { return online_.get(); }
    void setOnline(std::unique_ptr<online::OsuOnlineStack> online);

    /// The signed-in account changed: the stored online view closes and leaves the slot, the
    /// toolbox's job ends silently, a new toolbox takes its place, and the stand-ins are dropped.
    void closeAccount();

private:
    core::Scope::FailureHandler report_;
    std::shared_ptr<OsuToolbox> toolbox_;
    std::shared_ptr<BeatmapAnalyser> analyser_;
    std::shared_ptr<BeatmapSource> source_;
    std::shared_ptr<HistoryStorage> history_;
    std::unique_ptr<online::OsuOnlineStack> online_;
};

} // namespace osu::engine
