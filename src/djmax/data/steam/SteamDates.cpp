#include "djmax/data/steam/SteamDates.h"

#include "core/Failure.h"
#include "core/text/Regex.h"

namespace djmax {

const core::text::Zone& SEOUL()
{
    static const core::text::Zone zone = [] {
        std::optional<core::text::Zone> seoul = core::text::Zone::named("Asia/Seoul");
        core::check(seoul.has_value());
        return *seoul;
    }();
    return zone;
}

const core::text::Regex& RELEASE_DATE_PATTERN()
{
    static const core::text::Regex pattern("([0-9]{1,19}) ([A-Za-z]+), ([0-9]{4})");
    return pattern;
}

std::optional<int> monthOfName(const std::array<std::string_view, 12>& names, std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

} // namespace djmax
