#pragma once

#include "djmax/ui/root/RoomNavigation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace djmax::ui {

/// How the window is laid out, as far as navigation cares: a tab bar at the side (rail or strip)
/// rather than at the bottom, and a list pane beside a detail pane.
struct RoomLayout {
    bool sideNavigation = false;
    bool twoPane = false;
};

/// The room's navigation actions over its RoomNavigation. Plain state, no stack: each action sets
/// the fields in a fixed order, and asks the lists to scroll before it changes the route, so the
/// scroll lands on the page being shown.
class RoomNavigator {
public:
    /// What the actions ask of the screens around them; each may be empty.
    struct Hooks {
        /// Scroll the list named `list` to its first item: "route" (the list every route without a list
        /// of its own shares), or "route:" and the route.
        std::function<void(const std::string& list)> scrollToTop;
        /// Drop the keyboard focus, closing any open text input.
        std::function<void()> clearFocus;
        /// Put a screen's saved place back (the library's), with or without the detail it was left
        /// from; true when one was saved. It may change the navigation through `navigation()`.
        std::function<bool(bool withDetail)> restorePlace;
    };

    explicit RoomNavigator(RoomNavigation initial = {}, Hooks hooks = {});

    [[nodiscard]] const RoomNavigation& state() const { return state_; }
    /// For the few owners that restore a saved place or follow a request from outside.
    [[nodiscard]] RoomNavigation& navigation() { return state_; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    /// Shows `page`; never touches the tab, the origin or the detail values.
    void go(const std::string& page);

    /// Opens the detail of song `title` at `pattern` ("SC" when absent) from `origin`. The detail enters
    /// by `transition` except in a two-pane window, where it enters without one. With `mode` the key
    /// mode changes too; back puts the mode and difficulty of the moment back.
    void open(std::int32_t title, const std::optional<std::string>& pattern, const std::string& origin,
        const std::string& transition, std::optional<std::int32_t> mode, const RoomLayout& layout);

    /// One step back by the route table; on "home" it puts a screen's saved place back with its detail.
    void back();

    /// Selects bottom tab `tab`. Away from the library it puts a screen's saved place back. On a side
    /// bar in a one-pane window an open route page closes (a detail hands back its mode and
    /// difficulty); with the bottom bar or two panes it stays open.
    void selectTab(std::int32_t tab, const RoomLayout& layout);
    /// Selects `tab` from a key: the tab is shown, so in a one-pane window, where the bar is out of
    /// sight under a route page, that page closes as it does on a side bar.
    void showTab(std::int32_t tab, const RoomLayout& layout);

    /// Whether back would change anything now.
    [[nodiscard]] bool canGoBack() const;

private:
    void scrollToTop(const std::string& list) const;
    bool restorePlace(bool withDetail) const;
    void chooseTab(std::int32_t tab, bool closeRoute);

    RoomNavigation state_;
    Hooks hooks_;
};

} // namespace djmax::ui
