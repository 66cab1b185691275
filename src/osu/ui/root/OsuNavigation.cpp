#include "osu/ui/root/OsuNavigation.h"

#include "osu/ui/root/OsuRoutes.h"

#include <algorithm>
#include <utility>

namespace osu::ui {

namespace {

template <class Hook, class... Args> void call(const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

} // namespace

OsuNavigation::OsuNavigation(Start start, Hooks hooks)
    : hooks_(std::move(hooks))
{
    if (start.saved) {
        state_ = std::move(*start.saved);
        state_.tab = std::clamp(state_.tab, 0, 3);
    } else {
        state_.handledAbout = start.aboutRequests;
        if (start.target && start.target->page == "scores") {
            state_.tab = 1;
        } else {
            state_.tab = routes::tabForSection(start.section);
        }
        if (start.target && start.target->page != "scores" && start.target->page != routes::HOME) {
            state_.stack.push_back(start.target->page);
        }
    }
    // A stack saved by an older version may hold pages the room no longer has.
    state_.stack = routes::repaired(std::move(state_.stack));
    if (state_.stack.front() != routes::HOME) {
        state_.stack.insert(state_.stack.begin(), std::string(routes::HOME));
    }
}

std::string OsuNavigation::route() const
{
    return routes::routeOf(state_.stack);
}

std::string OsuNavigation::previousRoute() const
{
    return routes::previousRoute(state_.stack);
}

bool OsuNavigation::backEnabled() const
{
    return route() != routes::HOME && !previewFullscreen_;
}

std::string OsuNavigation::listKey() const
{
    return routes::listKeyOf(route(), state_.tab, ruleset_);
}

bool OsuNavigation::go(const std::string& route)
{
    if (routes::isRetired(route) || route == state_.stack.back()) {
        return false;
    }
    call(hooks_.cancelPreviewSnapshot);
    previewFullscreen_ = false;
    call(hooks_.clearFocus);
    // A page opened again starts at its top although its list kept its place.
    call(hooks_.scrollToTop, routes::listKeyOf(route, state_.tab, ruleset_));
    state_.lists.erase(routes::listKeyOf(route, state_.tab, ruleset_));
    state_.stack.push_back(route);
    return true;
}

bool OsuNavigation::back()
{
    call(hooks_.clearFocus);
    call(hooks_.cancelPreviewSnapshot);
    if (previewFullscreen_) {
        previewFullscreen_ = false;
        return true;
    }
    if (state_.stack.size() > 1) {
        state_.stack.pop_back();
        return true;
    }
    return false;
}

bool OsuNavigation::selectTab(int tab)
{
    if (tab < 0 || tab > 3 || tab == state_.tab) {
        return false;
    }
    call(hooks_.clearFocus);
    state_.tab = tab;
    return true;
}

void OsuNavigation::applyLoginTarget(const std::string& page)
{
    if (page == "scores") {
        state_.stack = { std::string(routes::HOME) };
        state_.tab = 1;
    } else {
        go(page);
    }
}

bool OsuNavigation::aboutRequested(std::int64_t requests)
{
    if (requests == state_.handledAbout) {
        return false;
    }
    state_.handledAbout = requests;
    go(std::string(routes::ABOUT));
    return true;
}

bool OsuNavigation::scoreViewKeyChanged(const std::string& key)
{
    if (key == state_.selectedScore.authKey) {
        return false;
    }
    state_.selectedScore = { std::nullopt, key };
    if (route() == "score-detail") {
        state_.stack.pop_back();
        if (state_.stack.empty()) {
            state_.stack.emplace_back(routes::HOME);
        }
    }
    return true;
}

ListPlace OsuNavigation::listPlace(const std::string& key) const
{
    const auto found = state_.lists.find(key);
    return found == state_.lists.end() ? ListPlace {} : found->second;
}

void OsuNavigation::setListPlace(const std::string& key, ListPlace place)
{
    if (place == ListPlace {}) {
        state_.lists.erase(key);
    } else {
        state_.lists[key] = place;
    }
}

} // namespace osu::ui
