#pragma once

#include "djmax/ui/library/LevelGroup.h"
#include "djmax/ui/library/LibraryContents.h"
#include "djmax/ui/library/LibraryQuery.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace djmax::ui {

/// The library's songs for `input`: filtered by pack, difficulty, favourites and achievement
/// (an achievement or a rate range lets through only songs with a record that meets it, in any
/// key mode, on an allowed difficulty), searched by title, composer and alias, ordered by search
/// rank and then by Steam release date (undated last, ties by display title and id) and grouped
/// by pack. Pure; reads only its argument, so any thread may run it.
[[nodiscard]] LibraryContents libraryContents(const LibraryQuery& input);

/// The level view: the charts of key mode `mode`, difficulty `pattern` and game level `level`
/// among the songs the library lets through (an achievement or rate range counts only the
/// record of that key mode and difficulty), grouped by community floor, highest floor first,
/// the charts without a floor last under "暂无分层". The charts point into `input.catalog`.
[[nodiscard]] std::vector<LevelGroup> levelGroups(
    const LibraryQuery& input, std::int32_t mode, std::string_view pattern, std::int32_t level);

/// The display title of `song` in `language`, as the library orders and searches it.
[[nodiscard]] std::string displayTitle(const Song& song, const ResourceData& resources, std::string_view language);

} // namespace djmax::ui
