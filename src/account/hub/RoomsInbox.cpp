#include "account/hub/RoomsInbox.h"

#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxStore.h"

namespace account::hub {

RoomsInbox::RoomsInbox(Collaborators collaborators)
{
    if (collaborators.account == nullptr) {
        return;
    }
    const std::string owner = collaborators.account->owner();
    session_ = inbox::InboxSession::make(std::move(collaborators.account), collaborators.store(owner),
        collaborators.roomsScope, std::move(collaborators.report));
}

RoomsInbox::~RoomsInbox()
{
    if (session_) {
        session_->close();
    }
}

} // namespace account::hub
