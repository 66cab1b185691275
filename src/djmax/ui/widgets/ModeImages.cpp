#include "djmax/ui/widgets/ModeImages.h"

namespace djmax::ui {

std::string_view ModeImages::chip(std::int32_t mode)
{
    switch (mode) {
    case 8:
        return "mode_bg_8b";
    case 6:
        return "mode_bg_6b";
    case 5:
        return "mode_bg_5b";
    default:
        return "mode_bg_4b";
    }
}

std::string_view ModeImages::title(std::int32_t mode, bool dark)
{
    switch (mode) {
    case 8:
        return dark ? "mode_title_8b" : "mode_title_8b_light";
    case 6:
        return dark ? "mode_title_6b" : "mode_title_6b_light";
    case 5:
        return dark ? "mode_title_5b" : "mode_title_5b_light";
    default:
        return dark ? "mode_title_4b" : "mode_title_4b_light";
    }
}

} // namespace djmax::ui
