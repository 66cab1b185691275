#include "djmax/ui/widgets/StarStripLayout.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace djmax::ui {

int StarStripLayout::imageIndex(int index, std::int32_t level)
{
    return index < level ? index / kGroup + 1 : 0;
}

double StarStripLayout::pitchDp(double widthDp)
{
    const double fitted = (widthDp - kStarWidthDp) / (kStars - 1);
    // A NaN width fails both comparisons and lands on 0 as well.
    if (!(fitted > 0)) {
        return 0;
    }
    return std::min(kMaxPitchDp, fitted);
}

std::int32_t StarStripLayout::leftPx(double pitchPx, int index)
{
    const double left = std::trunc(pitchPx * index);
    if (std::isnan(left)) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(left, kMin, kMax));
}

std::string StarStripLayout::description(std::string_view code, std::int32_t level)
{
    char digits[12];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), level).ptr;
    std::string text(code);
    text += DjmaxWidgetsTexts::levelWord().toStdString();
    text.append(digits, end);
    text += DjmaxWidgetsTexts::maxLevelNote().toStdString();
    return text;
}

} // namespace djmax::ui
