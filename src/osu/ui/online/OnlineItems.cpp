#include "OnlineItems.h"

#include "osu/ui/online/OsuOnlineTexts.h"

#include "osu/online/OfficialImages.h"

#include "core/DecimalText.h"

namespace osu::ui::online {

std::vector<OnlineItem> connectionItems(bool hasCloud, bool enabled, bool hasPrivateView)
{
    std::vector<OnlineItem> items;
    if (hasCloud) {
        items.push_back({ "osu-cloud-authorization", "cloud" });
    } else {
        items.push_back({ "osu-cloud-login", "prompt" });
    }
    if (enabled && hasPrivateView) {
        items.push_back({ "vey-ra-binding", "private" });
    }
    return items;
}

CloudCardState cloudCardState(const CloudCardInput& input, const osu::online::OfficialImages& images)
{
    CloudCardState state;
    state.heading = (input.linked ? OsuOnlineTexts::cloudLinked() : OsuOnlineTexts::cloudConnect()).toStdString();
    if (input.user) {
        state.showPlayer = true;
        state.playerName = input.user->name;
        state.uid = "UID " + core::decimalText(input.user->id);
        state.avatar
            = images.imageUrl(input.user->avatar ? std::optional<std::string_view>(*input.user->avatar) : std::nullopt);
    }
    state.showProgress = input.busy;
    state.mainLabel = (input.linked ? OsuOnlineTexts::cloudRelink() : OsuOnlineTexts::cloudSignIn()).toStdString();
    state.enabled = input.ready && !input.busy;
    state.showPendingPair = input.pending;
    state.showRefresh = !input.pending;
    state.showUnlink = !input.pending && (input.linked || input.user.has_value());
    state.message = input.message;
    if (input.pending && input.address) {
        state.address = input.address;
        state.addressNote
            = (input.browserFailed ? OsuOnlineTexts::cloudBrowserFailed() : OsuOnlineTexts::cloudAddressNote())
                  .toStdString();
    }
    return state;
}

} // namespace osu::ui::online
