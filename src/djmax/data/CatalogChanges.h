#pragma once

#include "djmax/domain/CatalogChange.h"

#include <string>
#include <string_view>
#include <vector>

namespace djmax {

struct Catalog;
struct Pattern;

/// U+2014, the stand-in for a value that is not there.
inline constexpr std::string_view NO_VALUE = "—";

/// The change rows from `previous` to `current`: per current song in catalog order, an added
/// row or its changed pack, name, composer, group and charts; then one row per song that left
/// the catalog, in previous order. Every row carries current.checkedAt. Pure.
[[nodiscard]] std::vector<CatalogChange> catalogChanges(const Catalog& previous, const Catalog& current);

/// The text of a chart in a change row: "—" when absent, else "Lv." and the level, followed by
/// " (" + floor label + ")" when the chart has one ("Lv.12 (12.3F)").
[[nodiscard]] std::string patternText(const Pattern* pattern);

} // namespace djmax
