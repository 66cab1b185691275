#include "ui/design/RefreshMessageText.h"

#include "ui/design/DesignTexts.h"

#include <array>

namespace design {

std::string_view refreshActionLabel(std::string_view message)
{
    static constexpr std::array<std::string_view, 4> kSettingWords { "昵称", "Token", "查分玩家", "凭证" };
    for (const std::string_view word : kSettingWords) {
        if (message.find(word) != std::string_view::npos) {
            return DesignTexts::kCheckSettings;
        }
    }
    return DesignTexts::kRetry;
}

std::string_view refreshMessageText(std::string_view message)
{
    return message.substr(0, message.find("，"));
}

} // namespace design
