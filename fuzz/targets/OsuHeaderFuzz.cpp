// The .osu readers and the beatmap input: a decoded text is well-formed UTF-8 with a header, the
// header reader gives the same header twice, names are made from it, and what the input reader
// finds is a difficulty or set id that ten digits can hold.
#include "FuzzTarget.h"

#include "osu/data/BeatmapFile.h"
#include "osu/data/BeatmapHeader.h"
#include "osu/data/BeatmapInput.h"
#include "osu/data/BeatmapText.h"

#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

namespace {

void checkHeader(std::string_view text)
{
    const std::optional<osu::BeatmapHeader> header = osu::parseBeatmapHeader(text);
    fuzz::expect(osu::parseBeatmapHeader(text) == header, "the header reader gives the same header twice");
    if (!header) {
        return;
    }
    const std::string name = osu::beatmapFileName(*header, "fallback.osu");
    fuzz::expect(
        core::text::isBlank(header->title) ? name == "fallback.osu" : name.find(header->title) != std::string::npos,
        "a name holds the title or is the fallback");
    fuzz::expect(!osu::modeName(header->mode).empty(), "every mode has a name");
}

void checkInput(std::string_view text)
{
    const osu::BeatmapInput input = osu::parseBeatmapInput(text);
    fuzz::expect(input.id >= 0 && input.id <= 9'999'999'999, "an id has at most ten digits");
    fuzz::expect(input.kind != osu::BeatmapInput::Kind::Invalid || input.id == 0, "nothing names no id");
    fuzz::expect(osu::parseBeatmapInput(text) == input, "the input reader gives the same answer twice");
}

} // namespace

SCORVANE_FUZZ_TARGET(osu_header)
{
    const std::string_view raw = fuzz::asText(input);
    if (const std::optional<std::string> text = osu::decodeBeatmapText(input)) {
        fuzz::expect(core::text::isValidUtf8(*text), "a decoded text is well-formed UTF-8");
        fuzz::expect(osu::parseBeatmapHeader(*text).has_value(), "a decoded text has a header");
        fuzz::expect(text->size() <= 3 * raw.size(), "decoding at most triples the bytes");
    }
    checkHeader(raw);
    checkInput(raw);
}
