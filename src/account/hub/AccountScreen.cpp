#include "account/hub/AccountScreen.h"

#include "account/hub/HubTexts.h"

namespace account::hub {

std::string_view screenText(AccountScreen::Kind kind)
{
    using Kind = AccountScreen::Kind;
    switch (kind) {
    case Kind::NoticesLoading:
    case Kind::Checking:
    case Kind::AwaitingAccess:
        return texts::kLoading;
    case Kind::GuestPreparing:
        return texts::kGuestPreparing;
    case Kind::GuestFailed:
        return texts::kGuestFailed;
    case Kind::Resolving:
        return texts::kResolving;
    case Kind::LocalFailed:
        return texts::kLocalFailed;
    case Kind::RoomPreparing:
        return texts::kRoomPreparing;
    case Kind::RoomFailed:
        return texts::kRoomFailed;
    case Kind::Held:
    case Kind::Login:
    case Kind::Guest:
    case Kind::LegacyChoice:
    case Kind::Rooms:
        break;
    }
    return {};
}

bool isFailure(AccountScreen::Kind kind)
{
    using Kind = AccountScreen::Kind;
    return kind == Kind::GuestFailed || kind == Kind::LocalFailed || kind == Kind::RoomFailed;
}

} // namespace account::hub
