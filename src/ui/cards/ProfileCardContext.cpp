/*
 * Gives a drawing block its pictures under a time limit of their own, so one slow picture doesn't
 * use up the whole render's time.
 */
#include "ui/cards/ProfileCardContext.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "ui/export/B100Platform.h"

namespace cards {

namespace {

constexpr std::int64_t kImageLimitMillis = 10'000;

} // namespace

ProfileCardContext::ProfileCardContext(QSize size, const CardTextMeasurer& measurer, ::ui::B100Platform& platform)
    : size_(size)
    , measurer_(measurer)
    , platform_(platform)
{
}

QImage ProfileCardContext::image(const std::optional<std::string>& url, int px) const
{
    if (!url) {
        return {};
    }
    try {
        return core::withTimeout(kImageLimitMillis, [&] { return platform_.image(*url, px); });
    } catch (const core::TimeoutCancelled&) {
        // The card is drawn without the picture rather than not at all.
        core::ensureActive();
        // ensureActive has returned, so the task is still wanted and only this picture is given
        // up; other exceptions pass through to the render.
        return {};
    }
}

} // namespace cards
