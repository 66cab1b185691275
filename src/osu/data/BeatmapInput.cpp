/*
 * Turns typed text into a difficulty id, a set id or nothing. A bare number is settled first;
 * other text must look like a link before the patterns run over its lower-cased form, those for
 * difficulties ahead of the one for sets. Each link pattern captures the id as its first group,
 * which groupIn() reads.
 */
#include "osu/data/BeatmapInput.h"

#include "osu/data/OsuSite.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "core/text/CaseMapping.h"
#include "core/text/Regex.h"
#include "core/text/Whitespace.h"

#include <charconv>
#include <optional>

namespace osu {

namespace {

struct InputPatterns {
    // ICU's \d takes every script's digits, and ids are ASCII: the sets are spelled out.
    core::text::Regex bareId { "^[0-9]{1,10}$" };
    // "beatmapsets/12#mania/345" captures 345, the difficulty, and not the set's 12.
    core::text::Regex setWithDifficulty { "beatmapsets/[0-9]{1,10}#[a-z]+/([0-9]{1,10})" };
    // The start or slash in front keeps "b/" from matching at the end of a longer word. The
    // required end after the digits rejects an eleven-digit number, which would otherwise be cut
    // to ten.
    core::text::Regex difficultyLink { "(?:^|/)(?:b|beatmaps|osu)/([0-9]{1,10})(?:[/?#]|$)" };
    core::text::Regex queryKey { "[?&]b=([0-9]{1,10})" };
    core::text::Regex setLink { "(?:^|/)(?:s|beatmapsets)/([0-9]{1,10})(?:[/?#]|$)" };
};

// Compiles the patterns on the first call and shares them from then on.
const InputPatterns& patterns()
{
    static const InputPatterns compiled;
    return compiled;
}

// At most ten ASCII digits, so it always fits.
std::int64_t digitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::optional<std::int64_t> groupIn(const core::text::Regex& pattern, std::string_view text)
{
    const std::optional<core::text::RegexMatch> match = pattern.find(text);
    if (!match) {
        return std::nullopt;
    }
    return digitsValue(*match->groups.at(1));
}

} // namespace

std::int32_t BeatmapInput::hashCode() const
{
    return core::HashCode().add(static_cast<std::int32_t>(kind)).add(id).value();
}

std::string BeatmapInput::toString() const
{
    switch (kind) {
    case Kind::Beatmap:
        return core::TextForm("Beatmap").field("id", id).str();
    case Kind::SetOnly:
        return core::TextForm("SetOnly").field("setId", id).str();
    case Kind::Invalid:
        break;
    }
    return "Invalid";
}

BeatmapInput parseBeatmapInput(std::string_view text, std::string_view siteHost)
{
    std::string_view trimmed = core::text::trim(text);
    // Closing slashes go before any matching, so "123/" counts as a bare id and "/" alone as
    // empty.
    while (!trimmed.empty() && trimmed.back() == '/') {
        trimmed.remove_suffix(1);
    }
    if (trimmed.empty()) {
        return BeatmapInput::invalid();
    }
    const InputPatterns& all = patterns();
    if (all.bareId.matches(trimmed)) {
        const std::int64_t id = digitsValue(trimmed);
        // Zeros alone, such as "000", match the pattern but are refused here.
        return id > 0 ? BeatmapInput::beatmap(id) : BeatmapInput::invalid();
    }
    // The patterns and prefixes are written in lower case, so this makes links match whatever
    // their case.
    const std::string lower = core::text::toLowerCase(trimmed);
    const bool siteLink = lower.find(officialSiteHost()) != std::string::npos
        || (!siteHost.empty() && lower.find(core::text::toLowerCase(siteHost)) != std::string::npos);
    if (!siteLink && !lower.starts_with("osu://") && !lower.starts_with("/")) {
        return BeatmapInput::invalid();
    }
    // A link's id is taken as written: unlike a bare id, 0 is not refused.
    for (const core::text::Regex* difficulty : { &all.setWithDifficulty, &all.difficultyLink, &all.queryKey }) {
        if (const std::optional<std::int64_t> id = groupIn(*difficulty, lower)) {
            return BeatmapInput::beatmap(*id);
        }
    }
    // Reached only when no difficulty id was found. "/beatmapsets/12#mania/345" would match this
    // pattern too, and trying it earlier would give set 12 in place of difficulty 345.
    if (const std::optional<std::int64_t> setId = groupIn(all.setLink, lower)) {
        return BeatmapInput::setOnly(*setId);
    }
    return BeatmapInput::invalid();
}

} // namespace osu
