#include "djmax/ui/library/AliasSearchItems.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "core/text/Whitespace.h"
#include "djmax/data/AppData.h"
#include "djmax/domain/DemoData.h"

#include <set>
#include <unordered_map>

namespace djmax::ui {

std::vector<AliasSearchItem> aliasSearchItems(std::int32_t mode, std::string_view query, const AppData& data,
    const std::vector<const Song*>& matching, const std::map<std::int32_t, std::vector<std::string>>& aliases)
{
    std::vector<AliasSearchItem> items;
    if (core::text::isBlank(query)) {
        items.push_back({ "alias-empty", AliasSearchItem::Kind::Empty, nullptr, std::nullopt,
            LibraryTexts::aliasPrompt().toStdString() });
        return items;
    }
    const std::int64_t player = data.preferences.demoMode ? DEMO_USER_NO : data.preferences.userNo;
    std::unordered_map<std::int32_t, std::vector<const Record*>> bySong;
    if (const auto found = data.snapshots.find(mode);
        found != data.snapshots.end() && found->second->scores.userNo == player) {
        for (const Record& record : found->second->scores.records) {
            bySong[record.title].push_back(&record);
        }
    }
    if (matching.empty()) {
        items.push_back({ "alias-empty", AliasSearchItem::Kind::Empty, nullptr, std::nullopt,
            LibraryTexts::noMatchingSong().toStdString() });
        return items;
    }
    for (const Song* song : matching) {
        const std::string number = std::to_string(song->title);
        std::set<std::string> shown;
        if (const auto group = bySong.find(song->title); group != bySong.end()) {
            for (const Record* record : group->second) {
                if (song->chart(mode, record->pattern) == nullptr || !shown.insert(record->key()).second) {
                    continue;
                }
                items.push_back({ "alias-record:" + record->key(), AliasSearchItem::Kind::Record, song, *record, {} });
            }
        }
        if (shown.empty()) {
            items.push_back({ "alias-song:" + number, AliasSearchItem::Kind::Song, song, std::nullopt, {} });
        }
        if (const auto names = aliases.find(song->title); names != aliases.end() && !names->second.empty()) {
            std::string line = LibraryTexts::aliasesLabel().toStdString();
            for (std::size_t i = 0; i < names->second.size(); ++i) {
                line += (i > 0 ? " · " : "") + names->second[i];
            }
            items.push_back(
                { "alias-names:" + number, AliasSearchItem::Kind::Names, song, std::nullopt, std::move(line) });
        }
    }
    return items;
}

} // namespace djmax::ui
