#include "account/fortune/FortuneTrackText.h"

#include "account/fortune/FortuneTexts.h"

#include "core/TextFormat.h"
#include "core/text/Whitespace.h"

#include <array>
#include <vector>

namespace account::fortune {

namespace {

[[nodiscard]] std::string joined(const std::vector<std::string_view>& parts)
{
    std::string out;
    for (std::string_view part : parts) {
        if (!out.empty()) {
            out += " · ";
        }
        out += part;
    }
    return out;
}

} // namespace

FortuneTrackText fortuneTrackText(const FortuneSong& song, std::string_view game, bool openable)
{
    FortuneTrackText text;
    text.title = song.title;
    std::vector<std::string_view> people;
    for (const std::string* part : { &song.artist, &song.subtitle }) {
        if (!core::text::isBlank(*part)) {
            people.push_back(*part);
        }
    }
    text.people = joined(people);
    if (game == "osu") {
        static constexpr std::array<std::string_view, 4> rulesets { "osu!", "taiko", "catch", "mania" };
        std::vector<std::string_view> parts;
        if (song.mode && *song.mode >= 0 && *song.mode < 4) {
            parts.push_back(rulesets[static_cast<std::size_t>(*song.mode)]);
        }
        if (!core::text::isBlank(song.version)) {
            parts.push_back(song.version);
        }
        std::string stars;
        if (song.stars) {
            stars = core::format("★ %.2f", { *song.stars });
            parts.push_back(stars);
        }
        text.beatmap = joined(parts);
    }
    if (openable) {
        text.hint = game == "djmax" ? kSongDetailHint : kChartDetailHint;
    }
    return text;
}

bool showsTrack(const FortuneSong& song)
{
    return !core::text::isBlank(song.title);
}

} // namespace account::fortune
