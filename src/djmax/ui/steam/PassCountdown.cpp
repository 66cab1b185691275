#include "djmax/ui/steam/PassCountdown.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "core/Failure.h"

namespace djmax::ui {

std::optional<PassCountdownText> passCountdownText(std::int32_t daysLeft)
{
    if (daysLeft < 0) {
        return std::nullopt;
    }
    const bool urgent = daysLeft < 8;
    if (daysLeft == 0) {
        return PassCountdownText { SteamTexts::endsToday().toStdString(), urgent };
    }
    return PassCountdownText { SteamTexts::daysLeft(daysLeft), urgent };
}

std::optional<PassCountdownText> passCountdown(const SteamPass& pass, std::int64_t now)
{
    try {
        return passCountdownText(pass.daysLeft(now));
    } catch (const core::Failure&) {
        // A shipped season with a malformed date shows no countdown rather than failing the page.
        return std::nullopt;
    }
}

bool passEnded(const SteamPass& pass, std::int64_t now) noexcept
{
    try {
        return pass.hasEnded(now);
    } catch (...) {
        return false;
    }
}

std::string passDateRange(const SteamPass& pass)
{
    try {
        return pass.dateRange();
    } catch (const core::Failure&) {
        return pass.startDate + " — " + pass.endDate;
    }
}

std::string passStateLabel(
    const SteamPass& pass, std::optional<std::int32_t> currentSeason, std::string_view passState, std::int64_t now)
{
    if (passEnded(pass, now)) {
        return SteamTexts::seasonEnded().toStdString();
    }
    if (currentSeason && pass.season == *currentSeason) {
        return (passState == "available" ? SteamTexts::seasonCurrent() : SteamTexts::seasonLatest()).toStdString();
    }
    return SteamTexts::seasonPast().toStdString();
}

} // namespace djmax::ui
