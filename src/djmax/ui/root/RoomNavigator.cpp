#include "djmax/ui/root/RoomNavigator.h"

#include "djmax/ui/root/RouteTable.h"

#include <utility>

namespace djmax::ui {

RoomNavigator::RoomNavigator(RoomNavigation initial, Hooks hooks)
    : state_(std::move(initial))
    , hooks_(std::move(hooks))
{
}

void RoomNavigator::scrollToTop(const std::string& list) const
{
    if (hooks_.scrollToTop) {
        hooks_.scrollToTop(list);
    }
}

bool RoomNavigator::restorePlace(bool withDetail) const
{
    return hooks_.restorePlace && hooks_.restorePlace(withDetail);
}

void RoomNavigator::go(const std::string& page)
{
    scrollToTop("route");
    if (page == "help" || page == "b100-image" || page == "profile-card") {
        scrollToTop("route:" + page);
    }
    state_.route = page;
}

void RoomNavigator::open(std::int32_t title, const std::optional<std::string>& pattern, const std::string& origin,
    const std::string& transition, std::optional<std::int32_t> mode, const RoomLayout& layout)
{
    state_.songId = title;
    state_.pattern = pattern.value_or("SC");
    state_.origin = origin;
    state_.detailTransition = layout.twoPane ? "none" : transition;
    state_.sourceMode = state_.mode;
    state_.sourcePattern = state_.pattern;
    if (mode) {
        state_.mode = *mode;
    }
    scrollToTop("route:detail");
    state_.route = "detail";
}

void RoomNavigator::back()
{
    if (state_.route == "home") {
        restorePlace(true);
        return;
    }
    if (state_.route == "detail") {
        state_.mode = state_.sourceMode;
        state_.pattern = state_.sourcePattern;
    }
    state_.route = routes::backTarget(state_);
}

void RoomNavigator::selectTab(std::int32_t tab, const RoomLayout& layout)
{
    chooseTab(tab, layout.sideNavigation && !layout.twoPane);
}

void RoomNavigator::showTab(std::int32_t tab, const RoomLayout& layout)
{
    chooseTab(tab, !layout.twoPane);
}

void RoomNavigator::chooseTab(std::int32_t tab, bool closeRoute)
{
    if (hooks_.clearFocus) {
        hooks_.clearFocus();
    }
    if (tab != tabs::LIBRARY) {
        restorePlace(false);
    }
    if (state_.route != "home" && closeRoute) {
        if (state_.route == "detail") {
            state_.mode = state_.sourceMode;
            state_.pattern = state_.sourcePattern;
        }
        state_.detailTransition = "none";
        state_.route = "home";
    }
    state_.tab = tab;
}

bool RoomNavigator::canGoBack() const
{
    return state_.route != "home";
}

} // namespace djmax::ui
