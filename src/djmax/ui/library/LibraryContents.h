#pragma once

#include "core/record/OrderedMap.h"
#include "djmax/data/Shared.h"
#include "djmax/domain/Catalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// What the library shows for one filter and search: the matching songs in display order and
/// the same songs split by pack, with the order of the pack sections. The songs are pointers
/// into `catalog`, which the contents keep alive, so a change of filter copies no song.
struct LibraryContents {
    std::optional<Shared<Catalog>> catalog;
    std::vector<const Song*> matching;
    /// `matching` by pack code, keys in order of first occurrence; no list is empty.
    core::OrderedMap<std::string, std::vector<const Song*>> groups;
    /// Each key of `groups` once, in section order.
    std::vector<std::string> packOrder;

    /// The same list as `matching`.
    [[nodiscard]] const std::vector<const Song*>& ordered() const { return matching; }
    /// The songs of one pack section; empty for a code without one.
    [[nodiscard]] const std::vector<const Song*>& group(const std::string& code) const;

    /// By the songs' values, not their addresses.
    [[nodiscard]] bool operator==(const LibraryContents& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax::ui
