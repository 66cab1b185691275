#pragma once

#include "osu/ui/root/OsuSavedState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace osu::ui {

/// Where a sign-in was asked from: a game and a page of it.
struct LoginTarget {
    std::string game;
    std::string page;

    bool operator==(const LoginTarget&) const = default;
};

/// The osu! room's navigation: a route stack that always starts with "home", the selected tab and
/// the rules that keep both sound. `go` only appends, `back` only removes the top, and a sign-in
/// target replaces the whole stack. Plain state: the room applies what the moves say.
class OsuNavigation {
public:
    /// What a move asks of the room besides the state: the keyboard focus goes, the preview's
    /// pending snapshot is dropped, and the list of the page opened starts at its top.
    struct Hooks {
        std::function<void()> clearFocus;
        std::function<void()> cancelPreviewSnapshot;
        std::function<void(const std::string& listKey)> scrollToTop;
    };

    /// How the room starts: from `saved` when it is rebuilt, else from the incoming sign-in target
    /// of this room (its game "osu", not yet acted on) and the host's section code.
    struct Start {
        std::optional<OsuSavedState> saved;
        std::optional<LoginTarget> target;
        std::int64_t section = 6;
        std::int64_t aboutRequests = 0;
    };

    explicit OsuNavigation(Start start, Hooks hooks = {});

    [[nodiscard]] const OsuSavedState& state() const { return state_; }
    [[nodiscard]] const std::vector<std::string>& stack() const { return state_.stack; }
    [[nodiscard]] std::string route() const;
    [[nodiscard]] int tab() const { return state_.tab; }
    [[nodiscard]] std::string previousRoute() const;
    /// Back is taken off "home" and while the preview is fullscreen (only back itself leaves it).
    [[nodiscard]] bool backEnabled() const;
    /// The ruleset of the score view shown, which picks the scores tab's list.
    [[nodiscard]] int ruleset() const { return ruleset_; }
    [[nodiscard]] std::string listKey() const;

    /// Opens `route` on top: nothing for a retired route or the route on top. True when it moved.
    bool go(const std::string& route);
    /// Leaves the fullscreen preview, else drops the top page; a stack of one stays. True when
    /// anything changed.
    bool back();
    /// Selects tab `tab` (0 to 3); the selected tab changes nothing. True when it changed.
    bool selectTab(int tab);
    /// A sign-in asked from page `page` of this room has come back: "scores" shows the scores tab
    /// at the stack's root, any other page opens on top.
    void applyLoginTarget(const std::string& page);
    /// The host asked `requests` times for the about page: a new count opens it once.
    bool aboutRequested(std::int64_t requests);

    [[nodiscard]] bool previewFullscreen() const { return previewFullscreen_; }
    void setPreviewFullscreen(bool fullscreen) { previewFullscreen_ = fullscreen; }
    void setRuleset(int ruleset) { ruleset_ = ruleset; }

    /// The key of the score view shown changed: a selection made under another key goes, and the
    /// detail page of it closes. True when anything changed.
    bool scoreViewKeyChanged(const std::string& key);
    /// The score open on "score-detail", which the scores screen writes (see OsuRoomContext).
    [[nodiscard]] OsuSelectedScore& selectedScore() { return state_.selectedScore; }

    /// Where the list `key` stood last.
    [[nodiscard]] ListPlace listPlace(const std::string& key) const;
    void setListPlace(const std::string& key, ListPlace place);

private:
    OsuSavedState state_;
    Hooks hooks_;
    bool previewFullscreen_ = false;
    int ruleset_ = 0;
};

} // namespace osu::ui
