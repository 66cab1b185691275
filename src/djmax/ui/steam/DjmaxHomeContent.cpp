#include "djmax/ui/steam/DjmaxHomeContent.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamStore.h"

#include "core/async/ChildTasks.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"

#include <utility>

namespace djmax::ui {

namespace {

constexpr std::int64_t PART_MILLIS = 85'000;
// How often a home refresh that another caller started is looked at while it runs.
constexpr std::int64_t BUSY_POLL_MILLIS = 200;

std::vector<std::string> homePart(SteamStore& steam)
{
    steam.home(true);
    // Another refresh of the home may still run; its outcome is the one to report.
    SteamState state = steam.state().value();
    while (state.homeBusy) {
        core::delay(BUSY_POLL_MILLIS);
        state = steam.state().value();
    }
    if (state.homeError) {
        return { SteamTexts::failedPart(SteamTexts::homeContentPart(), *state.homeError) };
    }
    return {};
}

std::vector<std::string> pricePart(SteamStore& steam, const std::string& region)
{
    steam.prices(region, true, true);
    const SteamState state = steam.state().value();
    if (const auto found = state.errors.find(region); found != state.errors.end()) {
        return { SteamTexts::failedPart(SteamTexts::homePricesPart(), found->second) };
    }
    return {};
}

} // namespace

HomeRefreshBlock djmaxHomeContent(std::shared_ptr<SteamStore> steam, std::string region)
{
    // The parts are the refresh task's own children: they hold the store, and the task waits for
    // them, so nothing they use goes while they run, whoever asked for the content.
    return [steam = std::move(steam), region = std::move(region)] {
        core::ChildTasks parts;
        auto home = parts.async(core::Dispatchers::io(), [steam] {
            return homeRefreshPart(
                SteamTexts::homeContentPart().toStdString(), PART_MILLIS, [&] { return homePart(*steam); });
        });
        auto prices = parts.async(core::Dispatchers::io(), [steam, region] {
            return homeRefreshPart(
                SteamTexts::homePricesPart().toStdString(), PART_MILLIS, [&] { return pricePart(*steam, region); });
        });
        std::vector<std::string> problems = core::ChildTasks::await(home);
        std::vector<std::string> more = core::ChildTasks::await(prices);
        problems.insert(problems.end(), more.begin(), more.end());
        return problems;
    };
}

} // namespace djmax::ui
