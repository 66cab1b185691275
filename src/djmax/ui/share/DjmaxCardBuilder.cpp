/*
 * Turns the snapshots, catalog and preferences into the data one player card shows.
 * djmaxCardData() first checks that the mode's snapshot belongs to the requested player, then
 * collects the mode lines, picks a song and a pattern for it, joins the player's own result and
 * adds the radar axes. The picks fall back in steps, and a card that ends up without a song or
 * pattern still carries its other parts. Lookup tables hold pointers and views into the catalog,
 * so they must not outlive the call.
 */
#include "djmax/ui/share/DjmaxCardBuilder.h"

#include "djmax/ui/share/ShareTexts.h"

#include "core/text/Whitespace.h"
#include "djmax/data/AppData.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/ClassRank.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/PlayerRadar.h"
#include "djmax/ui/widgets/DifficultyColors.h"
#include "djmax/ui/widgets/SongLabels.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace djmax::ui {

namespace {

bool hasChartIn(const Song& song, std::int32_t mode)
{
    return std::any_of(
        PATTERNS.begin(), PATTERNS.end(), [&](std::string_view p) { return song.chart(mode, p) != nullptr; });
}

// Gives one line per snapshot of this player. A mode without a class still gets its line, with an
// empty klass and no power.
std::vector<DjmaxCardMode> modeLines(const AppData& data, std::int64_t player, const ClassStyles& styles)
{
    std::vector<DjmaxCardMode> lines;
    for (const auto& [mode, snapshot] : data.snapshots) {
        if (snapshot->scores.userNo != player) {
            continue;
        }
        DjmaxCardMode line;
        line.mode = mode;
        if (snapshot->djClass) {
            line.klass = snapshot->djClass->djClass;
            line.power = snapshot->djClass->djPowerConversion;
        }
        const std::optional<ClassRank> rank = parseClassRank(line.klass);
        line.lord = rank && rank->family == CLASS_LORD;
        line.rank = classColor(styles, line.klass);
        lines.push_back(std::move(line));
    }
    // The map is ordered by key mode already; the sort keeps that promise explicit.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.mode < b.mode; });
    return lines;
}

// Picks the strongest record on the board. Records without power sort last and ties keep the
// joined order, basic before new_: powers none, 90 and 95 give 95. If no record has power, the
// first one on the board is returned.
std::optional<Record> bestRecord(const std::vector<Record>& records)
{
    const Board top = board(records);
    std::vector<Record> joined = top.basic;
    joined.insert(joined.end(), top.new_.begin(), top.new_.end());
    std::stable_sort(joined.begin(), joined.end(), [](const Record& a, const Record& b) {
        if (a.djpower.has_value() != b.djpower.has_value()) {
            return a.djpower.has_value();
        }
        // Both or neither have a value here, so testing a also covers b.
        return a.djpower.has_value() && *a.djpower > *b.djpower;
    });
    if (joined.empty()) {
        return std::nullopt;
    }
    return joined.front();
}

// Falls back from the pack's name to the raw code, and to a general text when the code is blank.
std::string packName(const Song& song, const std::unordered_map<std::string_view, const Pack*>& packs)
{
    if (const auto found = packs.find(song.dlcCode); found != packs.end()) {
        return found->second->dlcName;
    }
    return core::text::isBlank(song.dlcCode) ? ShareTexts::unknownPack().toStdString() : song.dlcCode;
}

std::vector<DjmaxCardAxis> radarAxes(
    const AppData& data, const std::vector<Record>& records, std::int32_t mode, const RadarAxisLook& look)
{
    std::vector<DjmaxCardAxis> axes;
    if (!data.catalog) {
        return axes;
    }
    const PlayerRadar radar = playerRadar(data.catalog->get(), data.radar.get(), records, mode);
    if (radar.charts < 1) {
        return axes;
    }
    for (const PlayerRadarAxis& axis : radar.axes) {
        // Written as a negation so that NaN is dropped too; a zero maximum would divide by zero
        // below.
        if (!(axis.max > 0)) {
            continue;
        }
        // Scales the share of the maximum to 0 … 150: value 30 of 40 gives 0.75 * 150 = 112.5, and
        // a value above the maximum stays at 150.
        axes.push_back(DjmaxCardAxis { look.label(axis.axis), std::min(1.0, std::max(0.0, axis.value / axis.max)) * 150,
            look.color(axis.axis, true), look.color(axis.axis, false) });
    }
    return axes;
}

} // namespace

std::optional<QRgb> styleColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text has to be read: trailing characters, an empty text or an overflow give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Keeps the low 24 bits and sets alpha: "#FFD34D" and "80FFD34D" both give 0xFFFFD34D.
    return QRgb(0xFF000000u | static_cast<QRgb>(value & 0xFFFFFFu));
}

std::optional<QRgb> classColor(const ClassStyles& styles, std::string_view classText)
{
    const std::optional<ClassRank> rank = parseClassRank(classText);
    if (!rank) {
        return std::nullopt;
    }
    const std::string* text = styles.colorOf(rank->family);
    return text != nullptr ? styleColor(*text) : std::nullopt;
}

std::optional<DjmaxCardData> djmaxCardData(const AppData& data, const DjmaxCardChoice& choice,
    const ClassStyles& styles, const RadarAxisLook& look, std::string_view archiveBase)
{
    const auto found = data.snapshots.find(choice.mode);
    // A choice without a user gives nothing either, so the caller has to name the player.
    if (found == data.snapshots.end() || !choice.user || found->second->scores.userNo != *choice.user) {
        return std::nullopt;
    }
    const Snapshot& snapshot = found->second.get();
    const std::int64_t player = snapshot.scores.userNo;

    DjmaxCardInput input;
    input.user = player;
    input.demo = data.preferences.demoMode;
    input.name = snapshot.scores.nickname;
    input.queriedAt = snapshot.queriedAt;
    input.main = choice.mode;
    input.modes = modeLines(data, player, styles);

    std::unordered_map<std::int32_t, const Song*> songs;
    std::unordered_map<std::string_view, const Pack*> packs;
    if (data.catalog) {
        for (const Song& song : data.catalog->get().songs) {
            // For a repeated title the last song wins, whereas emplace below keeps the first pack
            // of a code.
            songs[song.title] = &song;
        }
        for (const Pack& pack : data.catalog->get().packs) {
            packs.emplace(pack.dlcCode, &pack);
        }
    }
    const std::vector<Record>& records = snapshot.scores.records;
    const std::optional<Record> best = bestRecord(records);

    const Song* song = nullptr;
    // The chosen song counts only when it has a chart in this mode. Next comes the song of the
    // best record, then the first catalog song with a chart in the mode.
    if (const auto chosen = songs.find(choice.title);
        chosen != songs.end() && hasChartIn(*chosen->second, choice.mode)) {
        song = chosen->second;
    } else if (const auto bestSong = best ? songs.find(best->title) : songs.end(); bestSong != songs.end()) {
        song = bestSong->second;
    } else if (data.catalog) {
        const auto& all = data.catalog->get().songs;
        const auto first
            = std::find_if(all.begin(), all.end(), [&](const Song& s) { return hasChartIn(s, choice.mode); });
        song = first != all.end() ? &*first : nullptr;
    }

    std::optional<std::string> pattern;
    if (song != nullptr) {
        // Tried in order: the chosen pattern, the best record's pattern, even when that record is
        // of another song, then PATTERNS from the back. Each is accepted only if the song has that
        // chart, so the level lookup further down does not meet a null chart.
        if (choice.pattern && song->chart(choice.mode, *choice.pattern) != nullptr) {
            pattern = *choice.pattern;
        } else if (best && song->chart(choice.mode, best->pattern) != nullptr) {
            pattern = best->pattern;
        } else {
            for (auto p = PATTERNS.rbegin(); p != PATTERNS.rend(); ++p) {
                if (song->chart(choice.mode, *p) != nullptr) {
                    pattern = std::string(*p);
                    break;
                }
            }
        }
    }

    if (song != nullptr && pattern) {
        const auto own = std::find_if(records.begin(), records.end(),
            [&](const Record& r) { return r.title == song->title && r.pattern == *pattern; });
        DjmaxCardRecord card;
        card.title = song->title;
        card.name = songTitle(song, data.resources.get(), data.preferences.titleLanguage).value_or(song->name);
        card.pack = packName(*song, packs);
        card.jacket = jacketAddress(*song, data.resources.get(), archiveBase).value_or(std::string());
        card.pattern = *pattern;
        card.level = song->chart(choice.mode, *pattern)->level;
        // Without an own record the chart is still shown, with no score or power and both flags
        // false.
        if (own != records.end()) {
            card.score = own->score;
            card.djpower = own->djpower;
            // An exact comparison: 99.99 is not perfect.
            card.perfect = own->score == 100.0;
            card.maxCombo = own->maxCombo;
        }
        card.badge = difficultyColorDark(*pattern).argb;
        input.record = std::move(card);
    }
    input.radar = radarAxes(data, records, choice.mode, look);

    DjmaxCardData result;
    // Has to come before input is moved below. An empty address leaves the result's jacket unset.
    if (input.record && !input.record->jacket.empty()) {
        result.jacket = input.record->jacket;
    }
    result.input = std::move(input);
    return result;
}

} // namespace djmax::ui
