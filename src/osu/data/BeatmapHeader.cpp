/*
 * Reads the few header values of a .osu text in one forward pass: nextLine() cuts views off the
 * front of the rest, a bracketed line switches the current section, and a key line stores its
 * value when section and key match. Plain and Unicode titles and artists are kept apart until the
 * pass ends, because the choice needs both. A number that cannot be read gives a default or none
 * and does not end the pass.
 */
#include "osu/data/BeatmapHeader.h"

#include "core/json/PrimitiveContent.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "core/text/Whitespace.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace osu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A decimal integer with an optional sign, nothing else.
template <class T> std::optional<T> parseWhole(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus, so the plus is dropped here. Without the
    // second check "+-5" would then be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3x" gives none, as does a number too large for T.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// CircleSize as a key count: rounded half to even, then held within 32 bits (NaN gives 0).
std::int32_t keyCount(std::string_view text)
{
    const std::optional<double> size = core::json::parseDecimal(text);
    if (!size || std::isnan(*size)) {
        return 0;
    }
    // nearbyint() follows the current rounding mode, by default half to even: 4.5 gives 4 and 5.5
    // gives 6.
    const double rounded = std::nearbyint(*size);
    // The limits are tested before the cast, because converting a double outside the integer's
    // range is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

// Loops until neither a mark nor white space is in front, so they may come in any order and
// number.
std::string_view stripLeading(std::string_view text)
{
    for (;;) {
        if (text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
        } else if (!text.empty()
            && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n')) {
            text.remove_prefix(1);
        } else {
            return text;
        }
    }
}

/// The next line of `rest` (ended by CR LF, LF or CR), which moves past it.
std::string_view nextLine(std::string_view& rest)
{
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        // The last line may have no break. The rest then becomes empty, which ends the caller's
        // loop.
        return std::exchange(rest, std::string_view());
    }
    const std::string_view line = rest.substr(0, end);
    // CR LF is one break of two characters. The bounds check keeps a CR at the very end from
    // reading past the text.
    const std::size_t breakLength = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end + breakLength);
    return line;
}

} // namespace

std::int32_t BeatmapHeader::hashCode() const
{
    return core::HashCode().add(mode).add(keys).add(title).add(artist).add(version).add(creator).add(beatmapId).value();
}

std::string BeatmapHeader::toString() const
{
    return core::TextForm("BeatmapHeader")
        .field("mode", mode)
        .field("keys", keys)
        .field("title", title)
        .field("artist", artist)
        .field("version", version)
        .field("creator", creator)
        .field("beatmapId", beatmapId)
        .str();
}

std::optional<BeatmapHeader> parseBeatmapHeader(std::string_view text)
{
    std::string_view rest = stripLeading(text);
    if (!rest.starts_with("osu file format")) {
        return std::nullopt;
    }
    // The header and the four strings own their characters, so the result does not depend on the
    // caller's text; section, key and value are only views into it.
    BeatmapHeader header;
    std::string title;
    std::string titleUnicode;
    std::string artist;
    std::string artistUnicode;
    std::string_view section;
    while (!rest.empty()) {
        const std::string_view line = core::text::trim(nextLine(rest));
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Events and TimingPoints end the pass only once a key count of at least 1 is known.
            // If CircleSize comes after them, or gave 0, reading goes on towards HitObjects.
            if (section == "HitObjects" || ((section == "Events" || section == "TimingPoints") && header.keys >= 1)) {
                break;
            }
            continue;
        }
        // Only the first colon splits the line, so "Title:A: B" gives the value "A: B". A line
        // without a colon, or with nothing before it, is skipped.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            continue;
        }
        const std::string_view key = core::text::trim(line.substr(0, colon));
        const std::string_view value = core::text::trim(line.substr(colon + 1));
        if (section == "General") {
            if (key == "Mode") {
                // A repeated key overwrites the earlier value, so a later unreadable Mode sets 0
                // again.
                header.mode = parseWhole<std::int32_t>(value).value_or(0);
            }
        } else if (section == "Metadata") {
            if (key == "Title") {
                title = value;
            } else if (key == "TitleUnicode") {
                titleUnicode = value;
            } else if (key == "Artist") {
                artist = value;
            } else if (key == "ArtistUnicode") {
                artistUnicode = value;
            } else if (key == "Version") {
                header.version = value;
            } else if (key == "Creator") {
                header.creator = value;
            } else if (key == "BeatmapID") {
                header.beatmapId = parseWhole<std::int64_t>(value);
            }
        } else if (section == "Difficulty" && key == "CircleSize") {
            header.keys = keyCount(value);
        }
    }
    // Chosen after the pass, so the order of the two title lines does not matter.
    header.title = core::text::isBlank(titleUnicode) ? std::move(title) : std::move(titleUnicode);
    header.artist = core::text::isBlank(artistUnicode) ? std::move(artist) : std::move(artistUnicode);
    return header;
}

} // namespace osu
