#include "djmax/ui/b100/B100Entries.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/text/Whitespace.h"
#include "djmax/data/AppData.h"

#include <cmath>

namespace djmax::ui {

namespace {

[[nodiscard]] std::string titleOf(const Song& song, const AppData& data, const std::string& number)
{
    const Supplement* supplement = data.resources->supplements.find(number);
    if (supplement == nullptr) {
        return song.name;
    }
    // A supplement written for another catalog name describes another song.
    if (supplement->catalogName && *supplement->catalogName != song.name) {
        return song.name;
    }
    const std::optional<std::string>& localized
        = data.preferences.titleLanguage == "en" ? supplement->englishName : supplement->koreanName;
    return localized && !core::text::isBlank(*localized) ? *localized : song.name;
}

[[nodiscard]] std::string archiveJacket(std::string_view base, const std::string& number)
{
    std::string address(base);
    if (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address + "/s3/images/jackets/" + number + ".jpg";
}

} // namespace

std::vector<B100Entry> b100Entries(const B100SongIndex& songs, const AppData& data, const B100PackIndex& packs,
    std::span<const Record> records, std::string_view archiveBase)
{
    std::vector<B100Entry> entries;
    entries.reserve(records.size());
    for (const Record& record : records) {
        const std::string number = std::to_string(record.title);
        const auto song = songs.find(record.title);
        B100Entry entry { record, {}, {}, {}, {} };
        if (song == songs.end()) {
            entry.name = B100Texts::songNumber(number);
        } else {
            entry.name = titleOf(*song->second, data, number);
            entry.pack = song->second->dlcCode;
        }
        if (const auto pack = packs.find(entry.pack); pack != packs.end()) {
            entry.packName = pack->second->dlcName;
        } else {
            entry.packName = core::text::isBlank(entry.pack) ? B100Texts::unknownPack().toStdString() : entry.pack;
        }
        const std::string* jacket = data.resources->jackets.find(number);
        entry.jacket = jacket != nullptr ? *jacket : archiveJacket(archiveBase, number);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<double> b100EntryLine(std::span<const B100Entry> entries)
{
    std::optional<double> line;
    for (const B100Entry& entry : entries) {
        const std::optional<double>& power = entry.record.djpower;
        if (!power) {
            continue;
        }
        if (std::isnan(*power)) {
            return *power;
        }
        if (!line || *power < *line) {
            line = *power;
        }
    }
    return line;
}

} // namespace djmax::ui
