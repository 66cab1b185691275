#pragma once

#include "account/AccountTexts.h"

#include <array>
#include <string_view>

namespace account::inbox {

/// The inbox's two conversations in the order every inbox screen lists them: (kind, title).
struct ConversationKind {
    std::string_view kind;
    std::string_view title;
};
inline constexpr std::array<ConversationKind, 2> CONVERSATION_KINDS { {
    { "admin", "管理员来信" },
    { "system", "系统通知" },
} };

/// The title of `kind`'s conversation; empty for another kind.
[[nodiscard]] constexpr std::string_view conversationTitle(std::string_view kind)
{
    for (const ConversationKind& conversation : CONVERSATION_KINDS) {
        if (conversation.kind == kind) {
            return conversation.title;
        }
    }
    return {};
}

// What the session tells the reader when something did not go through.
namespace texts {
inline constexpr std::string_view SYNC_TIMEOUT = "同步超时，已保留本机消息，可下拉重试";
inline constexpr std::string_view SYNC_FAILED = "暂未同步，已有消息仍可阅读";
inline constexpr std::string_view WRITE_TIMEOUT = "操作尚未确认，请下拉核对后重试";
inline constexpr std::string_view WRITE_FAILED = "操作未完成";
inline constexpr std::string_view OLDER_TIMEOUT = "较早消息加载超时，可重试";
inline constexpr std::string_view OLDER_FAILED = "较早消息暂不可用";
inline constexpr std::string_view READ_NOT_SENT = "已在本机阅读，联网同步时会确认已读";
inline constexpr std::string_view READ_NOT_SAVED = "本机已读保存失败，可重新打开消息";
inline constexpr std::string_view CACHE_FULL = "本机消息缓存已满，可在站内信更多菜单清理缓存后重试";
/// The account service's own text when it cannot erase a signed-out inbox.
inline constexpr std::string_view CACHE_NOT_CLEARED = account::texts::kInboxNotErased;
inline constexpr std::string_view RETRACTED_TITLE = "消息已撤回";
inline constexpr std::string_view OWNER_CHANGED = "账号已切换";
} // namespace texts

} // namespace account::inbox
