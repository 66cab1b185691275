#pragma once

#include "osu/online/OsuRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace osu::online {
class OfficialImages;
}

namespace osu::ui::online {

/// One keyed item of a page: its key and the kind of delegate that draws it.
struct OnlineItem {
    std::string key;
    std::string kind;
    friend bool operator==(const OnlineItem&, const OnlineItem&) = default;
};

/// The connection page's panels: the official-site authorisation card when the view has a web
/// sign-in, else the sign-in prompt; then the private server's link panel when the view may work
/// and has one.
[[nodiscard]] std::vector<OnlineItem> connectionItems(bool hasCloud, bool enabled, bool hasPrivateView);

/// What the authorisation card reads.
struct CloudCardInput {
    bool ready = false;
    bool linked = false;
    bool busy = false;
    bool pending = false;
    std::optional<osu::online::OsuPlayer> user;
    std::optional<std::string> message;
    /// The authorisation address this card handed to the browser, and whether the desktop said
    /// it could not open it.
    std::optional<std::string> address;
    bool browserFailed = false;
};

/// What the authorisation card shows, decided here so that tests read it without drawing.
struct CloudCardState {
    std::string heading;
    bool showPlayer = false;
    std::string playerName;
    /// "UID " and the id in plain decimal.
    std::string uid;
    /// The avatar when it lies on an official picture host.
    std::optional<std::string> avatar;
    bool showProgress = false;
    std::string mainLabel;
    /// Every card button: ready and not busy.
    bool enabled = false;
    /// The pending-flow pair ("检查授权结果", "取消本次授权") instead of refresh and unlink.
    bool showPendingPair = false;
    bool showRefresh = false;
    bool showUnlink = false;
    std::optional<std::string> message;
    /// While a sign-in this card began waits: the address to copy into a browser, and the note
    /// over it, which says so when the browser could not be opened.
    std::optional<std::string> address;
    std::string addressNote;
    friend bool operator==(const CloudCardState&, const CloudCardState&) = default;
};

[[nodiscard]] CloudCardState cloudCardState(const CloudCardInput& input, const osu::online::OfficialImages& images);

} // namespace osu::ui::online
