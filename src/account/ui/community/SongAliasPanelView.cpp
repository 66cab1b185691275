#include "account/ui/community/SongAliasPanelView.h"

#include "account/FieldReaders.h"
#include "account/community/AliasRequests.h"
#include "account/community/PublicAliasState.h"
#include "account/ui/community/CommunityTexts.h"

#include "core/text/Whitespace.h"

namespace account::ui::community {

std::string aliasStateLabel(const std::string& state)
{
    if (state == "pending") {
        return CommunityTexts::statePending().toStdString();
    }
    if (state == "approved") {
        return CommunityTexts::stateApproved().toStdString();
    }
    if (state == "rejected") {
        return CommunityTexts::stateRejected().toStdString();
    }
    if (state == "withdrawn") {
        return CommunityTexts::stateWithdrawn().toStdString();
    }
    return CommunityTexts::stateUpdated().toStdString();
}

SongAliasPanelView songAliasPanelView(const account::community::PublicAliasState& dictionary,
    const account::community::AliasRequestsState& values, std::int32_t songId, const std::string& songName,
    bool hasAccount, bool allowed)
{
    SongAliasPanelView view;
    for (const std::string& alias : dictionary.aliasesOf(songId)) {
        view.aliases += (view.aliases.empty() ? "" : " · ") + alias;
    }
    if (view.aliases.empty()) {
        view.aliases = CommunityTexts::noAliases().toStdString();
    }
    view.toggleLabel = (values.expanded ? CommunityTexts::collapse() : CommunityTexts::requestAlias()).toStdString();
    view.refreshLabel
        = (dictionary.busy ? CommunityTexts::syncing() : CommunityTexts::refreshDictionary()).toStdString();
    view.refreshEnabled = !dictionary.busy;
    view.dictionaryError = dictionary.error.value_or("");
    if (!core::text::isBlank(dictionary.instructions)) {
        view.instructions = dictionary.instructions;
    }
    view.gate = !hasAccount ? AliasGate::Login
        : !allowed          ? AliasGate::Denied
        : dictionary.paused ? AliasGate::Paused
                            : AliasGate::Form;
    const bool pending = values.pendingBody.has_value();
    view.fieldsEnabled = !values.working && !pending;
    view.submitLabel = (values.working ? CommunityTexts::submitting()
            : pending                  ? CommunityTexts::retryRequest()
                                       : CommunityTexts::submitRequest())
                           .toStdString();
    view.submitEnabled = !values.working && (pending || (!core::text::isBlank(values.aliasText) && !dictionary.paused));
    view.notice = values.notice.value_or("");
    if (hasAccount) {
        for (const core::json::Value& record : values.requests) {
            const std::string state = stringField(record, "state");
            AliasRequestRow row { stringField(record, "id"),
                stringField(record, "alias") + " · " + aliasStateLabel(state), {}, stringField(record, "review_note"),
                state == "pending" };
            if (const std::string accepted = stringField(record, "accepted_alias"); !accepted.empty()) {
                row.accepted = CommunityTexts::acceptedAlias(QString::fromStdString(accepted)).toStdString();
            }
            view.requests.push_back(std::move(row));
        }
    }
    view.withdrawEnabled = !values.working;
    view.listButtonShown = hasAccount;
    view.listButtonEnabled = !values.working;
    view.listButtonLabel = (values.working ? CommunityTexts::reading()
            : values.nextPage              ? CommunityTexts::moreRequests()
                                           : CommunityTexts::refreshRequests())
                               .toStdString();
    view.confirmText = CommunityTexts::aliasConfirm(
        QString::fromStdString(songName), QString::fromStdString(std::string(core::text::trim(values.aliasText))))
                           .toStdString();
    return view;
}

} // namespace account::ui::community
