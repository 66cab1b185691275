#include "djmax/ui/root/ExportFetch.h"

#include "djmax/ui/root/RoomBackend.h"

#include "djmax/data/AppData.h"
#include "djmax/domain/DemoData.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"

#include <exception>
#include <utility>

namespace djmax::ui {

std::int64_t ExportFetch::exportPlayer(const AppData& data)
{
    return data.preferences.demoMode ? DEMO_USER_NO : data.preferences.userNo;
}

ExportFetch::ExportFetch(core::Scope& scope, core::MainDispatcher& main, std::shared_ptr<RoomBackend> backend,
    std::function<std::pair<const AppData*, std::string>()> current, std::function<void()> changed)
    : scope_(scope)
    , main_(main)
    , backend_(std::move(backend))
    , current_(std::move(current))
    , changed_(std::move(changed))
{
}

ExportFetch::~ExportFetch() = default;

void ExportFetch::fetch(const AppData& data, std::int32_t mode, const std::string& route)
{
    if (fetching_) {
        return;
    }
    const std::int64_t player = exportPlayer(data);
    const bool demo = data.preferences.demoMode;
    fetching_ = true;
    failure_.reset();
    if (changed_) {
        changed_();
    }
    scope_.launch(core::Dispatchers::io(), [this, life = std::weak_ptr<int>(life_), backend = backend_, &main = main_,
                                               player, demo, mode, route] {
        auto finish = [&](std::optional<std::string> failure) {
            main.post([this, life, failure = std::move(failure), player, demo, mode, route] {
                if (life.lock()) {
                    done(failure, player, demo, mode, route);
                }
            });
        };
        try {
            backend->refreshForExport(player, mode, demo);
            finish(std::nullopt);
        } catch (const core::Cancelled&) {
            main.post([this, life] {
                if (life.lock()) {
                    fetching_ = false;
                    if (changed_) {
                        changed_();
                    }
                }
            });
            throw;
        } catch (const std::exception& failure) {
            const std::string text = failure.what();
            finish(text.empty() ? std::string("获取成绩失败，请稍后重试") : text);
        }
    });
}

void ExportFetch::done(
    std::optional<std::string> failure, std::int64_t player, bool demo, std::int32_t mode, const std::string& route)
{
    fetching_ = false;
    if (failure && current_) {
        const auto [data, onScreen] = current_();
        // Only a failure for the page still on screen and the same player reaches the page.
        const bool samePlayer = data != nullptr && data->preferences.demoMode == demo
            && (demo || data->preferences.userNo == player);
        if (onScreen == route && samePlayer) {
            failure_ = Failure { route, mode, *failure };
        }
    }
    if (changed_) {
        changed_();
    }
}

void ExportFetch::playerChanged()
{
    if (failure_) {
        failure_.reset();
        if (changed_) {
            changed_();
        }
    }
}

} // namespace djmax::ui
