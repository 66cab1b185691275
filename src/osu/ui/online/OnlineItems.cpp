#include "OnlineItems.h"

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
    state.heading = input.linked ? "osu! 官网已授权" : "连接 osu! 账号";
    if (input.user) {
        state.showPlayer = true;
        state.playerName = input.user->name;
        state.uid = "UID " + core::decimalText(input.user->id);
        state.avatar
            = images.imageUrl(input.user->avatar ? std::optional<std::string_view>(*input.user->avatar) : std::nullopt);
    }
    state.showProgress = input.busy;
    state.mainLabel = input.linked ? "重新通过官网授权" : "通过 osu! 官网登录授权";
    state.enabled = input.ready && !input.busy;
    state.showPendingPair = input.pending;
    state.showRefresh = !input.pending;
    state.showUnlink = !input.pending && (input.linked || input.user.has_value());
    state.message = input.message;
    if (input.pending && input.address) {
        state.address = input.address;
        state.addressNote = input.browserFailed ? "无法打开浏览器，请复制下面的授权地址，在浏览器中打开并完成授权"
                                                : "浏览器没有打开时，可复制下面的授权地址，在浏览器中打开";
    }
    return state;
}

} // namespace osu::ui::online
