/*
 * Turns curve points into display texts and works out the reveal time and slider index. The
 * functions keep no state, and the texts with a date take it from localDateTime, so they follow
 * the device's zone.
 */
#include "ui/design/CurveText.h"

#include "ui/design/DesignTexts.h"

#include "core/TextFormat.h"
#include "ui/design/DateTimeText.h"

#include <algorithm>
#include <cmath>

namespace design {

std::string CurveText::label(const motion::CurvePoint& point, std::string_view unit)
{
    const core::text::LocalDateTime time = localDateTime(point.time);
    return core::format(
        "%d/%d %02d:%02d · %.2f %s", { time.date.month, time.date.day, time.hour, time.minute, point.value, unit });
}

std::string CurveText::description(std::span<const motion::CurvePoint> points, std::string_view unit)
{
    // An empty curve reports 0 as its latest value, since back() of an empty span is undefined.
    const double latest = points.empty() ? 0.0 : points.back().value;
    return core::format(DesignTexts::curveDescriptionPattern().toStdString(), { points.size(), latest, unit });
}

std::string CurveText::date(const motion::CurvePoint& point)
{
    return localDateTime(point.time).date.toIsoText();
}

int CurveText::revealMs(std::size_t points)
{
    // The cap comes before the cast, so huge counts cannot overflow: 10 points give 640 ms, 40 or
    // more give 1000 ms.
    return static_cast<int>(std::min<std::size_t>(points, 40)) * 12 + 520;
}

int CurveText::selectedIndex(double sliderValue, std::size_t points)
{
    // Leaving here also keeps points - 1 from wrapping around at zero.
    if (points == 0 || std::isnan(sliderValue)) {
        return 0;
    }
    const double last = static_cast<double>(points - 1);
    // With 5 points, 2.9 gives 2, -3 gives 0 and 9 gives 4. Clamping precedes the cast because an
    // out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::trunc(sliderValue), 0.0, last));
}

} // namespace design
