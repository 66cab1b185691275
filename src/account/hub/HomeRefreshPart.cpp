#include "account/hub/HomeRefreshPart.h"

#include "account/hub/HubTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"

#include <exception>

namespace account::hub {

ProblemTexts homeRefreshPart(
    std::string_view name, std::int64_t limitMillis, const std::function<ProblemTexts()>& block)
{
    try {
        return core::withTimeout(limitMillis, block);
    } catch (const core::TimeoutCancelled&) {
        // An outer limit that ran out is the caller's, not this part's.
        if (!core::isActive()) {
            throw;
        }
        return { texts::problemLine(name, texts::kPartTimedOut) };
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        return { texts::problemLine(name, texts::kPartUnfinished) };
    }
}

ProblemTexts problemOf(std::string_view name, const std::optional<std::string>& text)
{
    if (!text) {
        return {};
    }
    return { texts::problemLine(name, *text) };
}

} // namespace account::hub
