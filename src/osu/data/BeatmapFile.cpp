/*
 * Names, filters and orders beatmap difficulties held in memory. maniaOnly() takes its list by
 * value and moves each kept file through a list of sort keys into the result, so the large texts
 * need not be copied.
 */
#include "osu/data/BeatmapFile.h"

#include "osu/data/DataTexts.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "core/text/CaseMapping.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <utility>

namespace osu {

std::int32_t BeatmapFile::hashCode() const
{
    return core::HashCode().add(name).add(text).add(header).value();
}

std::string BeatmapFile::toString() const
{
    return core::TextForm("BeatmapFile").field("name", name).field("text", text).field("header", header).str();
}

std::string beatmapFileName(const BeatmapHeader& header, std::string_view fallback)
{
    // Only the title decides: a blank artist still gives a built name, such as " - Song [Hard]"
    // for an empty one.
    if (core::text::isBlank(header.title)) {
        return std::string(fallback);
    }
    return header.artist + " - " + header.title + " [" + header.version + "]";
}

std::string_view modeName(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return "osu!";
    case 1:
        return "osu!taiko";
    case 2:
        return "osu!catch";
    case 3:
        return "osu!mania";
    default:
        return texts::kUnknownMode;
    }
}

std::vector<BeatmapFile> maniaOnly(std::vector<BeatmapFile> files)
{
    // Pairs each file with its lower-cased version, which is then computed once per file and not
    // at each comparison.
    std::vector<std::pair<std::string, BeatmapFile>> keyed;
    for (BeatmapFile& file : files) {
        if (file.header.mode == 3) {
            // Taken before the file is moved, since the move may leave header.version empty.
            std::string version = core::text::toLowerCase(file.header.version);
            keyed.emplace_back(std::move(version), std::move(file));
        }
    }
    // Versions "Hard" with 7 keys, "insane" with 4 and "Easy" with 4 come out as Easy, insane,
    // Hard. Files equal in both keys and version keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.header.keys != b.second.header.keys) {
            return a.second.header.keys < b.second.header.keys;
        }
        return core::text::compareUtf16(a.first, b.first) < 0;
    });
    std::vector<BeatmapFile> mania;
    mania.reserve(keyed.size());
    for (auto& [version, file] : keyed) {
        mania.push_back(std::move(file));
    }
    return mania;
}

} // namespace osu
