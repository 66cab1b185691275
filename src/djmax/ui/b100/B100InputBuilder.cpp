/*
 * Condenses the module's state into the self-contained input of one image: it checks the mode's
 * snapshot, splits its records into the two halves with board(), turns them into entries and adds
 * the looks those entries need. The checks all come before the input is filled, so a failure
 * leaves no partial result.
 */
#include "djmax/ui/b100/B100InputBuilder.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/Failure.h"
#include "djmax/data/AppData.h"
#include "djmax/domain/Board.h"
#include "djmax/ui/b100/B100Entries.h"

#include <algorithm>

namespace djmax::ui {

B100Input b100Input(const AppData& data, std::int32_t mode, std::string_view archiveBase)
{
    const auto found = data.snapshots.find(mode);
    if (found == data.snapshots.end()) {
        throw core::InvalidState(B100Texts::noModeRecords().toStdString());
    }
    const Snapshot& snapshot = *found->second;
    const std::vector<Record>& records = snapshot.scores.records;
    // Every record must be complete, also one that would never reach the board.
    if (std::any_of(records.begin(), records.end(), [](const Record& r) { return !r.newTab || !r.djpower; })) {
        throw core::InvalidArgument(B100Texts::incompleteGroups().toStdString());
    }
    const Board top = board(records);
    if (top.basic.empty() && top.new_.empty()) {
        throw core::InvalidArgument(B100Texts::nothingToDraw().toStdString());
    }

    // Both indexes hold addresses of the catalog's own elements, so they are valid only while data
    // is. With two songs of one title the later one wins. Without a catalog they stay empty and
    // the entries are still built.
    B100SongIndex songs;
    B100PackIndex packs;
    if (data.catalog) {
        for (const Song& song : (*data.catalog)->songs) {
            songs[song.title] = &song;
        }
        for (const Pack& pack : (*data.catalog)->packs) {
            packs[pack.dlcCode] = &pack;
        }
    }

    B100Input input;
    input.user = snapshot.scores.userNo;
    input.name = snapshot.scores.nickname;
    input.mode = mode;
    input.queriedAt = snapshot.queriedAt;
    if (snapshot.djClass) {
        input.conversion = snapshot.djClass->djPowerConversion;
        input.contribution = snapshot.djClass->djPowerSum;
        input.klass = snapshot.djClass->djClass;
    }
    input.demo = data.preferences.demoMode;
    input.basic = b100Entries(songs, data, packs, top.basic, archiveBase);
    input.fresh = b100Entries(songs, data, packs, top.new_, archiveBase);
    // Reads input.basic and input.fresh, so both must be filled before the loop below calls it.
    const auto used = [&input](const std::string& code) {
        const auto has = [&code](const B100Entry& entry) { return entry.pack == code; };
        return std::any_of(input.basic.begin(), input.basic.end(), has)
            || std::any_of(input.fresh.begin(), input.fresh.end(), has);
    };
    // Walks the resource packs rather than the entries, which gives the looks their order and
    // takes each pack once. An entry whose pack is not among them simply gets no look.
    for (const auto& [code, look] : data.resources->packs) {
        if (used(code)) {
            input.looks.insertOrAssign(code, look);
        }
    }
    input.qq = data.preferences.qq;
    return input;
}

} // namespace djmax::ui
