#include "ui/cards/CardLayout.h"

#include "ui/cards/CardTexts.h"

namespace cards {

std::string_view cardLayoutLabel(CardLayout layout)
{
    return layout == CardLayout::Portrait ? texts::kPortraitLayout : texts::kLandscapeLayout;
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
