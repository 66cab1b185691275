#pragma once

#include "account/fortune/DailyFortuneHost.h"

#include "core/AtomicDataFile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Clock;
}

namespace account::fortune {

class FortuneRecord;

/// One owner's daily fortune ("account:<uid>" or "guest:<storage id>"): the day drawn from the
/// owner key and the date, and what the owner did with it (the games revealed, the artwork and
/// song chosen for each) in one small record file of the current day, at
/// "<folder>/<sha256 of "owner:" + key>.json". Every read and write of every store of the process
/// happens under one lock; the state is published only while the day it was read for is still
/// today. Making a store touches no file.
class DailyFortuneStore final : public DailyFortuneHost {
public:
    /// The games a fortune is kept for, in this order; any other id is ignored.
    static constexpr std::string_view GAMES[] = { "djmax", "osu" };
    /// The record file's cap, for reading and writing.
    static constexpr std::size_t MAX_RECORD_BYTES = 16'384;

    /// `folder` names the records' folder when the file is first needed (under the lock, on a
    /// worker); its failures count as failed reads and writes. The date key comes from `clock`'s
    /// wall time, which outlives the store.
    DailyFortuneStore(std::string ownerKey, std::function<std::string()> folder, core::Clock& clock);

    [[nodiscard]] const std::string& ownerKey() const { return ownerKey_; }

    [[nodiscard]] const core::StateFlow<FortuneState>& state() const override { return state_; }
    void chooseArtwork(
        const std::string& date, const std::string& game, const std::vector<FortuneSong>& candidates) override;
    void refresh() override;
    [[nodiscard]] bool reveal(const std::string& date, const std::string& game) override;

private:
    [[nodiscard]] std::string today() const;
    /// Runs `change` on the stored record of `date` and writes it; true when it was stored and
    /// published.
    bool update(const std::string& date, const std::function<void(FortuneRecord&)>& change);
    /// The record of `date`: the file's when it belongs to that day, else a fresh one. Lock held.
    [[nodiscard]] FortuneRecord readRecord(const std::string& date);
    /// The state of `record`, published for `date`.
    void publish(const FortuneRecord& record, const std::string& date);
    void fail(const char* text);
    /// The record file, named on first use. Lock held.
    [[nodiscard]] const core::AtomicDataFile& file();

    std::string ownerKey_;
    std::string fileName_;
    std::function<std::string()> folder_;
    core::Clock& clock_;
    std::optional<core::AtomicDataFile> file_;
    core::StateFlow<FortuneState> state_ { FortuneState {} };
};

/// Puts `song` as the song object "<game>.song" of `record`: title cut to 180 UTF-16 units, the
/// other texts to 100 (a surrogate pair is never split), then the ids, mode and stars that are valid.
void putSong(FortuneRecord& record, std::string_view game, const FortuneSong& song);

} // namespace account::fortune
