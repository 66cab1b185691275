#include "VeyraBindingState.h"

#include "osu/ui/online/OsuOnlineTexts.h"

#include "osu/online/OfficialImages.h"

#include "core/DecimalText.h"
#include "core/text/Whitespace.h"

namespace osu::ui::online {

VeyraBindingState veyraBindingState(const VeyraBindingInput& input, const osu::online::OfficialImages& images)
{
    VeyraBindingState state;
    if (input.viewPlayer) {
        state.showLinkedPlayer = true;
        state.linkedName = input.viewPlayer->name;
        state.linkedUid = OsuOnlineTexts::veyraUidPrefix().toStdString() + core::decimalText(input.viewPlayer->id);
        state.linkedAvatar = images.imageUrl(
            input.viewPlayer->avatar ? std::optional<std::string_view>(*input.viewPlayer->avatar) : std::nullopt);
    }
    state.showLinkedSection = input.configured && !input.changing;
    state.showEntry = !state.showLinkedSection;
    state.fieldLabel = (input.byUid ? OsuOnlineTexts::veyraUidField() : OsuOnlineTexts::veyraNameField()).toStdString();
    if (state.showEntry && input.found) {
        state.showFound = true;
        state.foundName = input.found->name;
        state.foundLine = OsuOnlineTexts::veyraUidPrefix().toStdString() + core::decimalText(input.found->id) + " · "
            + input.found->country.value_or(OsuOnlineTexts::veyraUnknownCountry().toStdString());
    }
    state.showCancelChange = state.showEntry && input.changing;
    state.showProgress = input.busy;
    state.message = input.error ? input.error : input.viewMessage;
    state.linkActionsEnabled = input.viewReady && !input.busy;
    state.fieldEnabled = state.linkActionsEnabled;
    state.lookupEnabled = state.linkActionsEnabled && !core::text::isBlank(input.query);
    state.idleActionsEnabled = !input.busy;
    return state;
}

} // namespace osu::ui::online
