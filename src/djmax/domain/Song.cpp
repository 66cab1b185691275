/*
 * Finds charts in a song's two-level map, key mode first and difficulty second, and gives the song
 * its hash and text form.
 */
#include "djmax/domain/Song.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/KeyModes.h"

#include <charconv>

namespace djmax {

const Pattern* Song::chart(std::int32_t button, std::string_view pattern) const
{
    char key[16];
    // One byte is held back for the 'B'. The longest 32-bit number takes 11 characters, so the
    // conversion always fits; button 4 gives "4B".
    char* end = std::to_chars(key, key + sizeof key - 1, button).ptr;
    *end++ = 'B';
    const auto* charts = patterns.find(std::string_view(key, static_cast<std::size_t>(end - key)));
    return charts == nullptr ? nullptr : charts->find(pattern);
}

std::vector<std::string_view> Song::difficultyNames() const
{
    std::vector<std::string_view> names;
    // Looping over PATTERNS on the outside fixes the result's order whatever the map's order, and
    // the break adds a difficulty only once.
    for (const std::string_view difficulty : PATTERNS) {
        for (const auto& [mode, charts] : patterns) {
            if (charts.contains(difficulty)) {
                names.push_back(difficulty);
                break;
            }
        }
    }
    return names;
}

std::int32_t Song::hashCode() const
{
    return core::HashCode().add(title).add(name).add(composer).add(dlcCode).add(newTab).add(patterns).value();
}

std::string Song::toString() const
{
    return core::TextForm("Song")
        .field("title", title)
        .field("name", name)
        .field("composer", composer)
        .field("dlcCode", dlcCode)
        .field("newTab", newTab)
        .field("patterns", patterns)
        .str();
}

} // namespace djmax
