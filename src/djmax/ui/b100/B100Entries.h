#pragma once

#include "djmax/domain/Pack.h"
#include "djmax/domain/Record.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/b100/B100Entry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

/// Catalog songs by number, and packs by code.
using B100SongIndex = std::unordered_map<std::int32_t, const Song*>;
using B100PackIndex = std::unordered_map<std::string, const Pack*>;

/// One entry per record, in order: the title to print (the catalog name, or the supplement's name in
/// the preferred title language when the supplement was made for that catalog name), the pack code
/// and name ("未知曲包" without either), and the jacket from the resources, else the archive
/// service's jacket address under `archiveBase`. A song missing from the catalog is "曲目 <number>".
[[nodiscard]] std::vector<B100Entry> b100Entries(const B100SongIndex& songs, const AppData& data,
    const B100PackIndex& packs, std::span<const Record> records, std::string_view archiveBase);

/// The smallest DJ POWER among the entries that have one; NaN when one of them is NaN; none when
/// no entry has one.
[[nodiscard]] std::optional<double> b100EntryLine(std::span<const B100Entry> entries);

} // namespace djmax::ui
