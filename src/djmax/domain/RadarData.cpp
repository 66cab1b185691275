/*
 * Finds radar entries by a text key assembled in a stack buffer. The strict lookup starts from the
 * loose one and then holds the entry against the song's own chart.
 */
#include "djmax/domain/RadarData.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/Song.h"

#include <algorithm>
#include <charconv>

namespace djmax {

const RadarChart* RadarData::chart(const Song& song, std::int32_t mode, std::string_view pattern) const
{
    const RadarChart* found = entry(song.title, mode, pattern);
    const Pattern* own = found == nullptr ? nullptr : song.chart(mode, pattern);
    // An entry taken at level 12 gives null once the song's chart is level 13.
    return own != nullptr && own->level == found->level ? found : nullptr;
}

const RadarChart* RadarData::entry(std::int32_t title, std::int32_t mode, std::string_view pattern) const
{
    // Longest key: two 11-character integers, two colons and a difficulty name.
    char key[64];
    // Twelve bytes hold any int32, so to_chars cannot fail and its error code goes unread.
    char* end = std::to_chars(key, key + 12, title).ptr;
    *end++ = ':';
    end = std::to_chars(end, end + 12, mode).ptr;
    *end++ = ':';
    // The integers and colons take at most 24 bytes, leaving at least 40; a longer pattern is a
    // miss, not an overrun.
    if (pattern.size() > static_cast<std::size_t>(key + sizeof key - end)) {
        return nullptr;
    }
    end = std::copy(pattern.begin(), pattern.end(), end);
    return charts.find(std::string_view(key, static_cast<std::size_t>(end - key)));
}

std::int32_t RadarData::hashCode() const
{
    return core::HashCode().add(source).add(sourceUrl).add(fetchedAt).add(charts).value();
}

std::string RadarData::toString() const
{
    return core::TextForm("RadarData")
        .field("source", source)
        .field("sourceUrl", sourceUrl)
        .field("fetchedAt", fetchedAt)
        .field("charts", charts)
        .str();
}

} // namespace djmax
