#pragma once

#include "core/json/JsonError.h"
#include "core/json/Value.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace core::json {

// Strict reading of record fields: no coercion between kinds. A number is not read from a string
// ("1" is not 1), an integer field takes only a whole number that fits (1.5, 1.0 and 2147483648
// are refused for a 32-bit field; "1e2" is the whole number 100), a floating field takes any
// number, a text field only a string, a boolean field only true or false. Failures are JsonError.

/// The value types a field can be read as directly.
template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T,
    std::int64_t> || std::same_as<T, double> || std::same_as<T, float> || std::same_as<T, std::string>;

/// `value` read as T, strictly.
template <Scalar T> [[nodiscard]] T read(const Value& value);

extern template bool read<bool>(const Value&);
extern template std::int32_t read<std::int32_t>(const Value&);
extern template std::int64_t read<std::int64_t>(const Value&);
extern template double read<double>(const Value&);
extern template float read<float>(const Value&);
extern template std::string read<std::string>(const Value&);

/// A number literal read as T (an integer or floating type) by the rules of `read<T>`; none when
/// the field would refuse it.
template <class T> [[nodiscard]] std::optional<T> numberAs(std::string_view literal);

extern template std::optional<std::int32_t> numberAs<std::int32_t>(std::string_view);
extern template std::optional<std::int64_t> numberAs<std::int64_t>(std::string_view);
extern template std::optional<double> numberAs<double>(std::string_view);
extern template std::optional<float> numberAs<float>(std::string_view);

/// The types a map key can be read as: text as it is, or a decimal integer in canonical form
/// ("4", "-12"; not "04", "+4" or "-0"), so that distinct keys stay distinct.
template <class K>
concept MapKey = std::same_as<K, std::string> || std::same_as<K, std::int32_t> || std::same_as<K, std::int64_t>;

/// An object member name read as K.
template <MapKey K> [[nodiscard]] K readKey(std::string_view key);

extern template std::string readKey<std::string>(std::string_view);
extern template std::int32_t readKey<std::int32_t>(std::string_view);
extern template std::int64_t readKey<std::int64_t>(std::string_view);

/// Runs `read`; a JsonError it throws is re-thrown as seen from the member `key`.
template <class F> decltype(auto) inMember(std::string_view key, F&& read)
{
    try {
        return std::forward<F>(read)();
    } catch (const JsonError& error) {
        throw error.inMember(key);
    }
}

/// Runs `read`; a JsonError it throws is re-thrown as seen from the array position `index`.
template <class F> decltype(auto) atIndex(std::size_t index, F&& read)
{
    try {
        return std::forward<F>(read)();
    } catch (const JsonError& error) {
        throw error.atIndex(index);
    }
}

/// An array read element by element with `decode` (a function of const Value&), in order.
template <class F> [[nodiscard]] auto readList(const Value& array, F&& decode)
{
    using T = std::decay_t<std::invoke_result_t<F&, const Value&>>;
    const std::span<const Value> elements = array.elements();
    std::vector<T> list;
    list.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        list.push_back(atIndex(i, [&] { return decode(elements[i]); }));
    }
    return list;
}

/// An object read as a map, entry by entry in document order: keys with readKey<K>, values with
/// `decode` (a function of const Value&).
template <MapKey K = std::string, class F> [[nodiscard]] auto readMap(const Value& object, F&& decode)
{
    using T = std::decay_t<std::invoke_result_t<F&, const Value&>>;
    const std::span<const Member> members = object.members();
    std::vector<std::pair<K, T>> map;
    map.reserve(members.size());
    for (const Member& member : members) {
        map.emplace_back(
            inMember(member.key, [&] { return std::pair<K, T>(readKey<K>(member.key), decode(member.value)); }));
    }
    return map;
}

} // namespace core::json
