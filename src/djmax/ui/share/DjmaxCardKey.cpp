/*
 * Writes a card's content as one comparable text and lists the songs the chooser offers. The key
 * is a plain sequence of fields in which repeated or optional groups start with a letter, so a
 * missing record cannot be mistaken for other data. The choices carry the song number as their id,
 * which the editor's selectSong() parses back.
 */
#include "djmax/ui/share/DjmaxCardKey.h"

#include "djmax/data/AppData.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/ui/widgets/SongLabels.h"
#include "ui/cards/page/CardChoice.h"

#include <algorithm>
#include <bit>
#include <sstream>

namespace djmax::ui {

namespace {

// Text fields are written with their length first, so no content can pass for a separator.
void put(std::ostringstream& out, const std::string& text)
{
    // For example, "a;b" becomes "3:a;b;", where the 3 tells that the first semicolon belongs to
    // the text.
    out << text.size() << ':' << text << ';';
}

void put(std::ostringstream& out, std::optional<double> value)
{
    if (value) {
        // The bit pattern keeps the full precision that default stream formatting would round
        // away. An absent value leaves the field empty, which differs from zero.
        out << std::bit_cast<std::uint64_t>(*value);
    }
    out << ';';
}

} // namespace

std::string djmaxCardKey(const DjmaxCardInput& input, const DjmaxCardOptions& options, cards::CardTheme theme,
    const std::string& qq, const std::optional<std::string>& backgroundFile)
{
    std::ostringstream out;
    // The query time is included even when the date option is off, so fresh data gives a new key
    // although its values may be equal.
    out << input.user << ';' << input.demo << ';' << input.queriedAt << ';' << input.main << ';';
    put(out, input.name);
    for (const DjmaxCardMode& mode : input.modes) {
        // The has_value() flag separates a missing rank from a rank of 0. Modes are written in the
        // order given, so the same modes in another order give another key.
        out << 'm' << mode.mode << ';' << mode.lord << ';' << mode.rank.value_or(0) << ';' << mode.rank.has_value()
            << ';';
        put(out, mode.power);
        put(out, mode.klass);
    }
    if (const auto& record = input.record) {
        out << 'r' << record->title << ';' << record->level << ';' << record->perfect << ';' << record->maxCombo << ';'
            << record->badge << ';';
        put(out, record->name);
        put(out, record->pack);
        put(out, record->jacket);
        put(out, record->pattern);
        put(out, record->score);
        put(out, record->djpower);
    }
    for (const DjmaxCardAxis& axis : input.radar) {
        out << 'a' << axis.dark << ';' << axis.light << ';';
        put(out, axis.label);
        put(out, axis.score);
    }
    out << 'o' << options.record << options.radar << options.art << options.date << ';' << static_cast<int>(theme)
        << ';';
    put(out, qq);
    put(out, backgroundFile.value_or(std::string()));
    return out.str();
}

std::vector<cards::CardChoice> djmaxSongChoices(
    const AppData& data, std::int32_t mode, const std::map<std::int32_t, std::vector<std::string>>& aliases)
{
    std::vector<cards::CardChoice> choices;
    if (!data.catalog) {
        return choices;
    }
    const ResourceData& resources = data.resources.get();
    const std::string& language = data.preferences.titleLanguage;
    for (const Song& song : data.catalog->get().songs) {
        // A song needs at least one chart in this key mode, whatever the difficulty; otherwise the
        // card would have nothing to show for it.
        if (std::none_of(
                PATTERNS.begin(), PATTERNS.end(), [&](std::string_view p) { return song.chart(mode, p) != nullptr; })) {
            continue;
        }
        // The keywords hold the catalogue name plus the English and Korean titles, so a search can
        // match them whichever title language is set. A missing translation repeats the catalogue
        // name.
        std::string keywords = song.name + " " + songTitle(&song, resources, "en").value_or(song.name) + " "
            + songTitle(&song, resources, "ko").value_or(song.name);
        if (const auto found = aliases.find(song.title); found != aliases.end()) {
            for (const std::string& alias : found->second) {
                keywords += " " + alias;
            }
        }
        choices.push_back(cards::CardChoice { std::to_string(song.title),
            songTitle(&song, resources, language).value_or(song.name), song.composer, std::move(keywords) });
    }
    return choices;
}

} // namespace djmax::ui
