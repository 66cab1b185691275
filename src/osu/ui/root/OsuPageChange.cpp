#include "osu/ui/root/OsuPageChange.h"

#include "osu/ui/root/OsuRoutes.h"

namespace osu::ui {

namespace {

constexpr int kCardEnterMillis = 220;
constexpr int kCardExitMillis = 160;

[[nodiscard]] bool betweenScoresAndDetail(std::string_view from, std::string_view to)
{
    return (from == routes::HOME && to == "score-detail") || (from == "score-detail" && to == routes::HOME);
}

} // namespace

OsuPageChange osuPageChange(std::string_view from, std::string_view to, bool reduced, bool gesture, bool cardShared)
{
    const int depth = routes::depthOf(to);
    if (reduced || gesture) {
        return { motion::pageMotion(true, false, depth), false };
    }
    if (cardShared && betweenScoresAndDetail(from, to)) {
        motion::ContentTransform fade;
        fade.zIndex = static_cast<float>(depth);
        fade.enter.fade = motion::TweenPlan { kCardEnterMillis, 0, motion::Easing::standard() };
        fade.exit.fade = motion::TweenPlan { kCardExitMillis, 0, motion::Easing::standard() };
        return { fade, true };
    }
    return { motion::pageMotion(false, routes::depthOf(from) < depth, depth), false };
}

} // namespace osu::ui
