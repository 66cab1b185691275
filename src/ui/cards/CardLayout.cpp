#include "ui/cards/CardLayout.h"

namespace cards {

std::string_view cardLayoutLabel(CardLayout layout)
{
    return layout == CardLayout::Portrait ? std::string_view("竖版 3:4") : std::string_view("横版 16:9");
}

std::int32_t cardLayoutWidth(CardLayout layout)
{
    return layout == CardLayout::Portrait ? 1080 : 1440;
}

std::int32_t cardLayoutHeight(CardLayout layout)
{
    return layout == CardLayout::Portrait ? 1440 : 810;
}

} // namespace cards
