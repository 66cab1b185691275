#pragma once

#include "core/record/OrderedMap.h"

#include <utility>
#include <vector>

namespace djmax {

/// A decoded object's (key, value) pairs as an OrderedMap, in document order.
template <class K, class V> [[nodiscard]] core::OrderedMap<K, V> toOrderedMap(std::vector<std::pair<K, V>> pairs)
{
    core::OrderedMap<K, V> map;
    map.reserve(pairs.size());
    for (auto& [key, value] : pairs) {
        map.insertOrAssign(std::move(key), std::move(value));
    }
    return map;
}

} // namespace djmax
