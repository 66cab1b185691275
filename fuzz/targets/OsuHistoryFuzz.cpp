// The analysis history document: reading never fails and keeps at most a hundred entries, and
// what it read writes back as a document that reads whole into the same entries.
#include "FuzzTarget.h"

#include "osu/engine/HistoryJson.h"

SCORVANE_FUZZ_TARGET(osu_history)
{
    const osu::engine::HistoryLoad load = osu::engine::decodeHistory(fuzz::asText(input));
    fuzz::expect(load.entries.size() <= osu::engine::kHistoryLimit, "at most a hundred entries are kept");
    const osu::engine::HistoryLoad again = osu::engine::decodeHistory(osu::engine::encodeHistory(load.entries));
    fuzz::expect(again.complete, "a written history reads whole");
    fuzz::expect(again.entries == load.entries, "a history reads back from its text");
}
