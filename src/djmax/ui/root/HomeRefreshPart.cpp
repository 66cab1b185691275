#include "djmax/ui/root/HomeRefreshPart.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"

#include <exception>

namespace djmax::ui {

std::vector<std::string> homeRefreshPart(
    std::string_view name, std::int64_t timeoutMillis, const HomeRefreshBlock& block)
{
    try {
        return core::withTimeout(timeoutMillis, block);
    } catch (const core::TimeoutCancelled&) {
        // The part's own limit, unless the caller was cancelled meanwhile.
        core::ensureActive();
        return { std::string(name) + "：连接超时，可稍后重试" };
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        return { std::string(name) + "：暂未完成，请稍后重试" };
    }
}

} // namespace djmax::ui
