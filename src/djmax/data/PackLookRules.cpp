/*
 * Checks decoded looks, since decoding settles only the types and not the values. isValidPackEntry
 * applies the gradient rule to the fill and to both optional gradients, and a single failure
 * rejects the entry. The caller passes in the compiled patterns, so checking many entries compiles
 * nothing.
 */
#include "djmax/data/PackLookRules.h"

#include "djmax/data/PackGradient.h"
#include "djmax/data/PackLook.h"

#include "core/text/Regex.h"

#include <cmath>

namespace djmax {
namespace {

constexpr std::size_t kMaxColors = 32;

bool inRange(float value, float low, float high)
{
    // Both ends count as inside; NaN and the infinities fail.
    return std::isfinite(value) && value >= low && value <= high;
}

} // namespace

bool isValidGradient(const core::text::Regex& colorText, const PackGradient& gradient)
{
    if (gradient.colors.empty() || gradient.colors.size() > kMaxColors) {
        return false;
    }
    for (const std::string& color : gradient.colors) {
        if (!colorText.matches(color)) {
            return false;
        }
    }
    if (!inRange(gradient.angle, 0.0F, 360.0F)) {
        return false;
    }
    if (gradient.stops.empty()) {
        return true;
    }
    // Stops pair with colours by index, so three colours need exactly three stops.
    if (gradient.stops.size() != gradient.colors.size()) {
        return false;
    }
    for (std::size_t i = 0; i < gradient.stops.size(); ++i) {
        // Equal neighbours pass, giving a hard edge: 0, 0.5, 0.5, 1 is valid, while 0, 0.6, 0.5
        // fails at i = 2.
        if (!inRange(gradient.stops[i], 0.0F, 1.0F) || (i > 0 && gradient.stops[i - 1] > gradient.stops[i])) {
            return false;
        }
    }
    return true;
}

bool isValidPackEntry(
    const core::text::Regex& colorText, const core::text::Regex& packId, std::string_view id, const PackLook& look)
{
    // The fill is built as a temporary gradient so that it meets the same rule; an absent border
    // or label gradient passes.
    return packId.matches(id) && colorText.matches(look.textColor) && isValidGradient(colorText, look.fill())
        && (!look.border || isValidGradient(colorText, *look.border))
        && (!look.textGradient || isValidGradient(colorText, *look.textGradient));
}

} // namespace djmax
