#include "djmax/ui/widgets/DifficultyColors.h"

namespace djmax::ui {

motion::Color difficultyColorDark(std::string_view code)
{
    return difficultyColor(code, true);
}

motion::Color difficultyColor(std::string_view code, bool dark)
{
    if (code == "NM") {
        return motion::Color::rgb(dark ? 0xFFCA46 : 0x856405);
    }
    if (code == "HD") {
        return motion::Color::rgb(dark ? 0xFF914B : 0xAC4A16);
    }
    if (code == "MX") {
        return motion::Color::rgb(dark ? 0xFF7278 : 0xB53644);
    }
    return motion::Color::rgb(dark ? 0xCC9EFF : 0x713CB1);
}

} // namespace djmax::ui
