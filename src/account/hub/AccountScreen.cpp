#include "account/hub/AccountScreen.h"

namespace account::hub {

std::string_view screenText(AccountScreen::Kind kind)
{
    using Kind = AccountScreen::Kind;
    switch (kind) {
    case Kind::NoticesLoading:
    case Kind::Checking:
    case Kind::AwaitingAccess:
        return "正在加载";
    case Kind::GuestPreparing:
        return "正在准备游客空间";
    case Kind::GuestFailed:
        return "游客资料暂不可用";
    case Kind::Resolving:
        return "正在准备资料";
    case Kind::LocalFailed:
        return "本机资料暂不可用";
    case Kind::RoomPreparing:
        return "正在准备房间";
    case Kind::RoomFailed:
        return "房间暂时无法加载";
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
