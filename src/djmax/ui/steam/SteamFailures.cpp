#include "djmax/ui/steam/SteamFailures.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamFailureText.h"

#include "core/Failure.h"

namespace djmax::ui {

namespace {

// What the service or the store may meet (a refusal, no network, a malformed reply, a full disk, a
// pack asked for too soon again); anything else is a fault of the app's.
bool expected(const std::exception& failure)
{
    return steamFailureWorded(failure) || dynamic_cast<const core::Failure*>(&failure) != nullptr;
}

} // namespace

::ui::room::FailureTexts steamFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = SteamTexts::steamUnavailable().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (steamFailureWorded(failure)) {
            return steamFailureText(failure);
        }
        if (expected(failure)) {
            return SteamTexts::steamUnavailable().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

::ui::room::FailureTexts steamHistoryFailureTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = SteamTexts::historyUnavailable().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (expected(failure)) {
            return SteamTexts::historyUnavailable().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace djmax::ui
