#include "djmax/ui/widgets/AchievementLook.h"

namespace djmax::ui {

const AchievementLook& AchievementLook::of(std::string_view kind)
{
    static constexpr AchievementLook kMaxCombo { "MAX COMBO", motion::Color::rgb(0x36B9FF),
        motion::Color::rgb(0x006CA5), "achievement_mc", 478, 79, 64, 65 };
    static constexpr AchievementLook kPerfectPlay { "PERFECT PLAY", motion::Color::rgb(0xFF5282),
        motion::Color::rgb(0xB52656), "achievement_pp", 473, 72, 77, 78 };
    return kind == "mc" ? kMaxCombo : kPerfectPlay;
}

} // namespace djmax::ui
