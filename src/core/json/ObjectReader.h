#pragma once

#include "core/json/Decoding.h"
#include "core/json/Value.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core::json {

/// Reads one record from a JSON object, field by field, the way every record codec of the app
/// does:
///
/// - keys the record does not read are ignored;
/// - `required` fails when the key is missing, holds null or holds the wrong kind;
/// - `optional` gives its fallback when the key is missing, and fails on null (a field that
///   cannot be null is not made null by the document) or on the wrong kind;
/// - `nullable` gives none when the key is missing or holds null, and fails on the wrong kind.
///
/// Values are read strictly (see Decoding.h). Nested records, lists and maps take a decode
/// function of `const Value&`, so they nest to any depth:
///
///     Song decodeSong(const Value& v) {
///         ObjectReader r(v, "Song");
///         return Song{r.required<std::int32_t>("title"), r.required<std::string>("name"),
///                     r.optional<bool>("newTab", false), r.requiredList("charts", decodeChart)};
///     }
///
/// Every failure is a JsonError whose path names the field.
class ObjectReader {
public:
    /// `typeName` names the record in failure texts; it must outlive the reader.
    ObjectReader(const Value& object, std::string_view typeName);

    /// The member under `key`: nullptr when missing; JSON null is returned as is.
    [[nodiscard]] const Value* find(std::string_view key) const;
    /// The member under `key`; fails when it is missing or null.
    [[nodiscard]] const Value& requiredValue(std::string_view key) const;
    /// The member under `key`, or nullptr when missing; fails when it is null.
    [[nodiscard]] const Value* optionalValue(std::string_view key) const;
    /// The member under `key`, or nullptr when missing or null.
    [[nodiscard]] const Value* nullableValue(std::string_view key) const;

    template <Scalar T> [[nodiscard]] T required(std::string_view key) const
    {
        const Value& value = requiredValue(key);
        return inMember(key, [&] { return read<T>(value); });
    }

    template <Scalar T> [[nodiscard]] T optional(std::string_view key, T fallback) const
    {
        const Value* value = optionalValue(key);
        return value ? inMember(key, [&] { return read<T>(*value); }) : std::move(fallback);
    }

    template <Scalar T> [[nodiscard]] std::optional<T> nullable(std::string_view key) const
    {
        const Value* value = nullableValue(key);
        return value ? std::optional<T>(inMember(key, [&] { return read<T>(*value); })) : std::nullopt;
    }

    /// A nested value read with `decode`, a function of `const Value&`.
    template <class F> [[nodiscard]] auto required(std::string_view key, F&& decode) const
    {
        const Value& value = requiredValue(key);
        return inMember(key, [&] { return decode(value); });
    }

    template <class F, class T> [[nodiscard]] T optional(std::string_view key, F&& decode, T fallback) const
    {
        const Value* value = optionalValue(key);
        return value ? T(inMember(key, [&] { return decode(*value); })) : std::move(fallback);
    }

    template <class F> [[nodiscard]] auto nullable(std::string_view key, F&& decode) const
    {
        using T = std::decay_t<std::invoke_result_t<F&, const Value&>>;
        const Value* value = nullableValue(key);
        return value ? std::optional<T>(inMember(key, [&] { return decode(*value); })) : std::nullopt;
    }

    /// An array member, each element read with `decode` (a record decoder, or read<T> for scalars).
    template <class F> [[nodiscard]] auto requiredList(std::string_view key, F&& decode) const
    {
        return required(key, [&](const Value& array) { return readList(array, decode); });
    }

    /// As requiredList; a missing key gives an empty list.
    template <class F> [[nodiscard]] auto optionalList(std::string_view key, F&& decode) const
    {
        using List = decltype(readList(std::declval<const Value&>(), decode));
        return optional(
            key, [&](const Value& array) { return readList(array, decode); }, List {});
    }

    /// An object member read as a map in document order: keys as K (see readKey), values with
    /// `decode`. Gives a vector of (key, value) pairs.
    template <MapKey K = std::string, class F> [[nodiscard]] auto requiredMap(std::string_view key, F&& decode) const
    {
        return required(key, [&](const Value& object) { return readMap<K>(object, decode); });
    }

    /// As requiredMap; a missing key gives an empty map.
    template <MapKey K = std::string, class F> [[nodiscard]] auto optionalMap(std::string_view key, F&& decode) const
    {
        using Map = decltype(readMap<K>(std::declval<const Value&>(), decode));
        return optional(
            key, [&](const Value& object) { return readMap<K>(object, decode); }, Map {});
    }

private:
    const Value& object_;
    std::string_view typeName_;
};

} // namespace core::json
