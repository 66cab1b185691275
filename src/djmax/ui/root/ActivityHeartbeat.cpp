#include "djmax/ui/root/ActivityHeartbeat.h"

#include "core/async/Clock.h"
#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <utility>

namespace djmax::ui {

namespace {

constexpr std::int64_t DAY = 86'400'000;
constexpr std::int64_t UTC8 = 28'800'000;
constexpr std::int64_t MOST = 1'800'000;
// How often a due time is looked at again, so a sleep of the machine delays a report by a minute at most.
constexpr std::int64_t CHECK = 60'000;

} // namespace

std::int64_t ActivityHeartbeat::waitMillis(std::int64_t nowMillis)
{
    std::int64_t intoDay = (nowMillis + UTC8) % DAY;
    if (intoDay < 0) {
        intoDay += DAY;
    }
    return std::min(DAY - intoDay, MOST);
}

ActivityHeartbeat::ActivityHeartbeat(
    core::MainDispatcher& main, core::Clock& clock, std::function<void(const std::string&)> report)
    : main_(main)
    , clock_(clock)
    , report_(std::move(report))
{
}

ActivityHeartbeat::~ActivityHeartbeat()
{
    timer_.cancel();
}

void ActivityHeartbeat::follow(const std::string& game, bool resumed)
{
    if (game == game_ && resumed == resumed_) {
        return;
    }
    game_ = game;
    resumed_ = resumed;
    timer_.cancel();
    if (resumed_) {
        beat();
    }
}

void ActivityHeartbeat::beat()
{
    if (report_) {
        report_(game_);
    }
    arm();
}

void ActivityHeartbeat::arm()
{
    const std::int64_t now = clock_.wallMillis();
    dueWall_ = now + waitMillis(now);
    timer_ = main_.postDelayed(std::min(dueWall_ - now, CHECK), [this] { check(); });
}

void ActivityHeartbeat::check()
{
    const std::int64_t now = clock_.wallMillis();
    if (now >= dueWall_) {
        beat();
        return;
    }
    if (dueWall_ - now > MOST) {
        // The wall clock was set back: wait from the new time rather than for the lost span.
        dueWall_ = now + waitMillis(now);
    }
    timer_ = main_.postDelayed(std::min(dueWall_ - now, CHECK), [this] { check(); });
}

} // namespace djmax::ui
