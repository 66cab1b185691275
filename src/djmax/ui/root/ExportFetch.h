#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core {
class MainDispatcher;
class Scope;
} // namespace core

namespace djmax {
struct AppData;
}

namespace djmax::ui {

class RoomBackend;

/// The refresh of a player's records right before an export (the B100 image, the player card): one at
/// a time, and a failure is shown only to the page and player it was made for. Main only.
class ExportFetch {
public:
    /// A failed fetch: the page (route) and key mode it was made for, and its text.
    struct Failure {
        std::string route;
        std::int32_t mode = 4;
        std::string message;
        [[nodiscard]] bool operator==(const Failure&) const = default;
    };

    /// The player an export is made for: the demo player in demo mode, else the configured one.
    [[nodiscard]] static std::int64_t exportPlayer(const AppData& data);

    /// `current` answers the data and the route on screen when a failure arrives; `changed` runs after
    /// every change of what the pages read. Everything given outlives this.
    ExportFetch(core::Scope& scope, core::MainDispatcher& main, std::shared_ptr<RoomBackend> backend,
        std::function<std::pair<const AppData*, std::string>()> current, std::function<void()> changed);
    ~ExportFetch();
    ExportFetch(const ExportFetch&) = delete;
    ExportFetch& operator=(const ExportFetch&) = delete;

    /// Refreshes key mode `mode` of the export player of `data` for the page `route`; nothing while one runs.
    void fetch(const AppData& data, std::int32_t mode, const std::string& route);
    /// The export player or demo mode changed: an old failure no longer applies.
    void playerChanged();

    [[nodiscard]] bool fetching() const { return fetching_; }
    [[nodiscard]] const std::optional<Failure>& failure() const { return failure_; }

private:
    void done(std::optional<std::string> failure, std::int64_t player, bool demo, std::int32_t mode,
        const std::string& route);

    core::Scope& scope_;
    core::MainDispatcher& main_;
    std::shared_ptr<RoomBackend> backend_;
    std::function<std::pair<const AppData*, std::string>()> current_;
    std::function<void()> changed_;
    bool fetching_ = false;
    std::optional<Failure> failure_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace djmax::ui
