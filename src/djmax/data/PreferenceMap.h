#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace djmax {

/// A set of texts, one of the value kinds of a preference file.
using PreferenceTextSet = std::set<std::string>;

/// One stored preference: any value kind a preference file keeps.
using PreferenceValue
    = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, PreferenceTextSet, core::Bytes>;

/// The contents of a preference file: key names with typed values, in key order. Texts (names, values
/// and set members) are kept as well-formed UTF-8: ill-formed bytes are replaced by U+FFFD when set,
/// so that what is stored reads back the same.
class PreferenceMap {
public:
    using Entries = std::map<std::string, PreferenceValue, std::less<>>;

    /// The value under `key` when it holds a T; none when missing or of another kind.
    template <class T> [[nodiscard]] std::optional<T> get(std::string_view key) const
    {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return std::nullopt;
        }
        if (const T* value = std::get_if<T>(&found->second)) {
            return *value;
        }
        return std::nullopt;
    }

    /// Stores `value` under `key`, replacing whatever the key held.
    void set(std::string_view key, PreferenceValue value);

    /// Removes `key`; false when it was not there.
    bool remove(std::string_view key);

    [[nodiscard]] const Entries& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

    /// Same keys with the same kinds and values; floating values by bit pattern.
    [[nodiscard]] bool operator==(const PreferenceMap& other) const;

private:
    Entries entries_;
};

} // namespace djmax
