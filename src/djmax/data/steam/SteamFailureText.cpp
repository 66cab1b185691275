#include "djmax/data/steam/SteamFailureText.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/SteamHttpException.h"

#include "core/DecimalText.h"
#include "core/NetworkFailure.h"

namespace djmax {

namespace {

std::string transportText(core::NetworkFailure kind)
{
    switch (kind) {
    case core::NetworkFailure::TIMEOUT:
        return std::string(texts::kSteamTimedOut);
    case core::NetworkFailure::HOST:
    case core::NetworkFailure::SSL:
    case core::NetworkFailure::IO:
        return std::string(texts::kSteamUnreachable);
    case core::NetworkFailure::OTHER:
        break;
    }
    return std::string(texts::kSteamGeneric);
}

std::string statusText(const SteamHttpException& http)
{
    if (http.status() == 429) {
        return std::string(texts::kSteamTooManyRequests);
    }
    return texts::steamStatusFailure(http.status());
}

} // namespace

std::string steamFailureText(const std::exception_ptr& failure) noexcept
{
    try {
        if (failure != nullptr) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& thrown) {
                return steamFailureText(thrown);
            } catch (...) {
            }
        }
        return transportText(core::networkFailure(failure));
    } catch (...) {
        return {};
    }
}

std::string steamFailureText(const std::exception& failure) noexcept
{
    try {
        if (const auto* http = dynamic_cast<const SteamHttpException*>(&failure)) {
            return statusText(*http);
        }
        return transportText(core::networkFailure(failure));
    } catch (...) {
        return {};
    }
}

bool steamFailureWorded(const std::exception& failure) noexcept
{
    return dynamic_cast<const SteamHttpException*>(&failure) != nullptr
        || core::networkFailure(failure) != core::NetworkFailure::OTHER;
}

} // namespace djmax
