/*
 * Looks up note counts by key mode and difficulty position, and gives the record its hash and text
 * form, both over all nine fields.
 */
#include "djmax/domain/Supplement.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/KeyModes.h"

#include <charconv>

namespace djmax {

std::optional<std::int32_t> Supplement::note(std::int32_t button, std::string_view pattern) const
{
    // The key is the bare number, "4" for button 4, without the 'B' that Song's keys carry.
    char key[16];
    const char* end = std::to_chars(key, key + sizeof key, button).ptr;
    const auto* counts = notes.find(std::string_view(key, static_cast<std::size_t>(end - key)));
    const auto position = patternIndex(pattern);
    // A list may be shorter than PATTERNS: with counts {300, 0}, position 2 is past the end and
    // gives nothing.
    if (counts == nullptr || !position || *position >= counts->size()) {
        return std::nullopt;
    }
    const std::int32_t count = (*counts)[*position];
    // In that same list position 0 gives 300, while the 0 at position 1 counts as unknown.
    return count >= 1 ? std::optional(count) : std::nullopt;
}

std::int32_t Supplement::hashCode() const
{
    return core::HashCode()
        .add(sourceId)
        .add(bpm)
        .add(duration)
        .add(notes)
        .add(source)
        .add(steamAddedOn)
        .add(koreanName)
        .add(englishName)
        .add(catalogName)
        .value();
}

std::string Supplement::toString() const
{
    return core::TextForm("Supplement")
        .field("sourceId", sourceId)
        .field("bpm", bpm)
        .field("duration", duration)
        .field("notes", notes)
        .field("source", source)
        .field("steamAddedOn", steamAddedOn)
        .field("koreanName", koreanName)
        .field("englishName", englishName)
        .field("catalogName", catalogName)
        .str();
}

} // namespace djmax
