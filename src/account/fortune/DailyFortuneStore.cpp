#include "account/fortune/DailyFortuneStore.h"

#include "account/PlatformHelpers.h"
#include "account/fortune/FortuneDraw.h"
#include "account/fortune/FortuneRecord.h"
#include "account/fortune/FortuneTexts.h"
#include "core/Bytes.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/FairMutex.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf16.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace account::fortune {

namespace {

/// Every store's reads and writes take this one lock, so no two record files are read or written
/// at once and a change always starts from the stored record.
core::FairMutex& recordLock()
{
    static core::FairMutex lock;
    return lock;
}

[[nodiscard]] bool isGame(std::string_view game)
{
    return std::find(std::begin(DailyFortuneStore::GAMES), std::end(DailyFortuneStore::GAMES), game)
        != std::end(DailyFortuneStore::GAMES);
}

[[nodiscard]] std::string cut(std::string_view text, std::size_t units)
{
    return std::string(core::text::utf16Prefix(text, units));
}

[[nodiscard]] FortuneSong songOf(const FortuneRecord& object, const std::string& artwork)
{
    FortuneSong song;
    song.artwork = artwork;
    if (const std::int64_t id = object.number("id"); id >= 1) {
        song.id = id;
    }
    if (const std::int64_t set = object.number("set"); set >= 1) {
        song.setId = set;
    }
    song.title = cut(object.text("title"), 180);
    song.artist = cut(object.text("artist"), 100);
    song.subtitle = cut(object.text("subtitle"), 100);
    song.version = cut(object.text("version"), 100);
    if (const std::optional<std::int64_t> mode = core::json::parseInteger(object.text("mode"));
        mode && *mode >= 0 && *mode <= 3) {
        song.mode = static_cast<std::int32_t>(*mode);
    }
    if (const std::optional<double> stars = core::json::parseDecimal(object.text("stars"));
        stars && std::isfinite(*stars) && *stars >= 0) {
        song.stars = *stars;
    }
    return song;
}

[[nodiscard]] bool artworkBefore(const FortuneSong& a, const FortuneSong& b)
{
    const std::strong_ordering order = core::text::compareUtf16(a.artwork, b.artwork);
    if (order != 0) {
        return order < 0;
    }
    constexpr std::int64_t last = std::numeric_limits<std::int64_t>::max();
    return a.id.value_or(last) < b.id.value_or(last);
}

/// The change chooseArtwork makes on the freshly read record, with the sorted candidates.
void chooseFrom(FortuneRecord& record, const std::string& ownerKey, const std::string& date, const std::string& game,
    const std::vector<FortuneSong>& sorted)
{
    const std::string artKey = game + ".art";
    if (!record.has(artKey)) {
        std::vector<std::string_view> distinct;
        for (const FortuneSong& song : sorted) {
            if (distinct.empty() || distinct.back() != song.artwork) {
                distinct.push_back(song.artwork);
            }
        }
        const std::string chosen(distinct[static_cast<std::size_t>(
            pick(ownerKey, date, "art:" + game, static_cast<std::int64_t>(distinct.size())))]);
        record.put(artKey, chosen);
        const auto first = std::find_if(
            sorted.begin(), sorted.end(), [&](const FortuneSong& song) { return song.artwork == chosen; });
        putSong(record, game, *first);
        return;
    }
    if (record.has(game + ".song")) {
        return;
    }
    const std::string stored = record.text(artKey);
    std::vector<const FortuneSong*> matching;
    for (const FortuneSong& song : sorted) {
        if (song.artwork != stored) {
            continue;
        }
        const bool seen = std::any_of(matching.begin(), matching.end(),
            [&](const FortuneSong* kept) { return kept->id == song.id && kept->setId == song.setId; });
        if (!seen) {
            matching.push_back(&song);
        }
    }
    if (matching.size() == 1) {
        putSong(record, game, *matching.front());
        return;
    }
    if (matching.size() > 1) {
        const FortuneSong& first = *matching.front();
        const bool samePiece = std::all_of(matching.begin(), matching.end(),
            [&](const FortuneSong* song) { return song->title == first.title && song->artist == first.artist; });
        if (samePiece) {
            FortuneSong shared;
            shared.artwork = first.artwork;
            shared.title = first.title;
            shared.artist = first.artist;
            putSong(record, game, shared);
        }
    }
}

} // namespace

DailyFortuneStore::DailyFortuneStore(std::string ownerKey, std::function<std::string()> folder, core::Clock& clock)
    : ownerKey_(std::move(ownerKey))
    , fileName_(recordFileName(ownerKey_))
    , folder_(std::move(folder))
    , clock_(clock)
{
}

std::string DailyFortuneStore::today() const
{
    return fortuneDateKey(clock_.wallMillis());
}

const core::AtomicDataFile& DailyFortuneStore::file()
{
    if (!file_) {
        file_.emplace(folder_() + "/" + fileName_);
    }
    return *file_;
}

void DailyFortuneStore::fail(const char* text)
{
    state_.update([text](FortuneState state) {
        state.error = text;
        return state;
    });
}

void DailyFortuneStore::refresh()
{
    const std::string date = today();
    const FortuneState current = state_.value();
    if (current.day && current.day->date == date && !current.error) {
        return;
    }
    if (!current.day || current.day->date != date) {
        // A day that has ended shows nothing while the new one loads; today's day with an error
        // stays on screen while the read is tried again.
        state_.update([](FortuneState state) {
            state.day.reset();
            state.revealed.clear();
            state.artworks.clear();
            state.songs.clear();
            return state;
        });
    }
    try {
        std::optional<FortuneRecord> record;
        {
            core::FairMutex::Guard guard(recordLock());
            record = readRecord(date);
        }
        core::ensureActive();
        if (today() != date) {
            // The day rolled over during the read: the next refresh loads the new one.
            return;
        }
        publish(*record, date);
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        fail(kReadFailed);
    }
}

bool DailyFortuneStore::update(const std::string& date, const std::function<void(FortuneRecord&)>& change)
{
    const FortuneState current = state_.value();
    if (!current.day || current.day->date != date || today() != date) {
        refresh();
        return false;
    }
    try {
        std::optional<FortuneRecord> stored;
        {
            core::FairMutex::Guard guard(recordLock());
            if (today() == date) {
                FortuneRecord record = readRecord(date);
                change(record);
                const std::string text = record.toText();
                core::check(text.size() <= MAX_RECORD_BYTES);
                file().write(core::bytesOf(text));
                stored = std::move(record);
            }
        }
        if (!stored) {
            return false;
        }
        core::ensureActive();
        if (today() != date) {
            refresh();
            return false;
        }
        publish(*stored, date);
        return true;
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        fail(kSaveFailed);
        return false;
    }
}

FortuneRecord DailyFortuneStore::readRecord(const std::string& date)
{
    FortuneRecord record;
    try {
        record = FortuneRecord::parse(readTextCapped(file(), static_cast<std::int32_t>(MAX_RECORD_BYTES)));
    } catch (const core::IoError& failure) {
        if (!failure.notFound()) {
            throw;
        }
    }
    if (record.text("date") != date) {
        record = FortuneRecord();
        record.put("date", date);
    }
    return record;
}

void DailyFortuneStore::publish(const FortuneRecord& record, const std::string& date)
{
    FortuneState next;
    for (std::string_view game : GAMES) {
        const std::string key(game);
        if (core::json::parseBoolean(record.text(key + ".revealed")).value_or(false)) {
            next.revealed.push_back(key);
        }
    }
    for (std::string_view game : GAMES) {
        const std::string key(game);
        if (record.has(key + ".art")) {
            // The file may have been written by anyone: an address the card must not load counts
            // as none, as one revealed without artwork.
            std::string artwork = record.text(key + ".art");
            next.artworks.emplace_back(key, acceptedArtwork(artwork) ? std::move(artwork) : std::string());
        }
    }
    for (std::string_view game : GAMES) {
        const std::string key(game);
        const core::json::Value* object = record.find(key + ".song");
        if (object == nullptr || !object->isObject()) {
            continue;
        }
        const std::optional<std::string> artwork = next.artworkFor(key);
        if (!artwork || artwork->empty()) {
            continue;
        }
        next.songs.emplace_back(key, songOf(FortuneRecord::of(*object), *artwork));
    }
    next.day = drawDay(ownerKey_, date);
    state_.set(std::move(next));
}

bool DailyFortuneStore::reveal(const std::string& date, const std::string& game)
{
    if (!isGame(game)) {
        return false;
    }
    return update(date, [&game](FortuneRecord& record) {
        record.put(game + ".revealed", true);
        // Revealed before any artwork was chosen: the day keeps none for this game.
        if (!record.has(game + ".art")) {
            record.put(game + ".art", "");
        }
    });
}

void DailyFortuneStore::chooseArtwork(
    const std::string& date, const std::string& game, const std::vector<FortuneSong>& candidates)
{
    if (!isGame(game)) {
        return;
    }
    const FortuneState current = state_.value();
    if (!current.day || current.day->date != date || today() != date || candidates.empty()) {
        return;
    }
    if (const std::optional<std::string> artwork = current.artworkFor(game)) {
        if (artwork->empty() || current.songFor(game)) {
            return;
        }
    }
    std::vector<FortuneSong> sorted;
    for (const FortuneSong& song : candidates) {
        if (acceptedArtwork(song.artwork)) {
            sorted.push_back(song);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), artworkBefore);
    if (sorted.empty()) {
        return;
    }
    (void)update(date, [&](FortuneRecord& record) { chooseFrom(record, ownerKey_, date, game, sorted); });
}

void putSong(FortuneRecord& record, std::string_view game, const FortuneSong& song)
{
    FortuneRecord object;
    object.put("title", cut(song.title, 180));
    object.put("artist", cut(song.artist, 100));
    object.put("subtitle", cut(song.subtitle, 100));
    object.put("version", cut(song.version, 100));
    if (song.id && *song.id >= 1) {
        object.put("id", *song.id);
    }
    if (song.setId && *song.setId >= 1) {
        object.put("set", *song.setId);
    }
    if (song.mode && *song.mode >= 0 && *song.mode <= 3) {
        object.put("mode", static_cast<std::int64_t>(*song.mode));
    }
    if (song.stars && std::isfinite(*song.stars) && *song.stars >= 0) {
        object.put("stars", *song.stars);
    }
    record.put(std::string(game) + ".song", object);
}

} // namespace account::fortune
