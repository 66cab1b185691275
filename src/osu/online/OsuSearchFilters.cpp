#include "osu/online/OsuSearchFilters.h"

#include "osu/online/OnlineTexts.h"

#include "core/Failure.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/DoubleText.h"
#include "core/text/Whitespace.h"

#include <array>
#include <cmath>

namespace osu::online {

namespace {

bool anyText(const std::string& a, const std::string& b)
{
    return !core::text::isBlank(a) || !core::text::isBlank(b);
}

} // namespace

std::int32_t OsuSearchFilters::activeCount() const
{
    return static_cast<std::int32_t>(mode.has_value()) + static_cast<std::int32_t>(status != "any")
        + static_cast<std::int32_t>(genre.has_value()) + static_cast<std::int32_t>(language.has_value())
        + static_cast<std::int32_t>(sort != "relevance_desc") + static_cast<std::int32_t>(anyText(starsMin, starsMax))
        + static_cast<std::int32_t>(anyText(bpmMin, bpmMax)) + static_cast<std::int32_t>(anyText(lengthMin, lengthMax));
}

std::span<const TextOption> searchStatusOptions()
{
    return texts::kStatusOptions;
}
std::span<const TextOption> searchSortOptions()
{
    return texts::kSortOptions;
}
std::span<const NumberOption> searchGenreOptions()
{
    return texts::kGenreOptions;
}
std::span<const NumberOption> searchLanguageOptions()
{
    return texts::kLanguageOptions;
}

std::optional<double> parseFilterBound(std::string_view label, std::string_view text)
{
    if (core::text::isBlank(text)) {
        return std::nullopt;
    }
    std::string number(core::text::trim(text));
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    const std::optional<double> value = core::json::parseDecimal(number);
    if (!value || !std::isfinite(*value) || *value < 0) {
        throw core::InvalidArgument(texts::notNonNegative(label));
    }
    // "-0" reads as a negative zero, which is still not below 0.
    return *value == 0 ? 0.0 : *value;
}

std::string searchRequestText(std::string_view query, const OsuSearchFilters& filters)
{
    struct Range {
        std::string_view label;
        std::string_view key;
        const std::string& min;
        const std::string& max;
    };
    const std::array<Range, 3> ranges { { { texts::kStarsLabel, "stars", filters.starsMin, filters.starsMax },
        { "BPM", "bpm", filters.bpmMin, filters.bpmMax },
        { texts::kLengthLabel, "length", filters.lengthMin, filters.lengthMax } } };
    std::string text(query);
    const auto add = [&text](std::string part) {
        if (!text.empty()) {
            text += ' ';
        }
        text += part;
    };
    for (const Range& range : ranges) {
        const std::optional<double> low = parseFilterBound(range.label, range.min);
        const std::optional<double> high = parseFilterBound(range.label, range.max);
        if (low && high && *low > *high) {
            throw core::InvalidArgument(texts::boundsReversed(range.label));
        }
        if (low) {
            add(std::string(range.key) + ">=" + core::text::doubleToText(*low));
        }
        if (high) {
            add(std::string(range.key) + "<=" + core::text::doubleToText(*high));
        }
    }
    return text;
}

} // namespace osu::online
