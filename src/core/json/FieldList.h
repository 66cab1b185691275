#pragma once

// Records read straight from the parser by their field lists, known while compiling: the direct
// counterpart of ObjectReader, with the same rules (unknown keys ignored, `Required` neither
// missing nor null, `Optional` keeping the field's value when missing and refusing null,
// `Nullable` empty when missing or null). A member's key is matched by a perfect hash made from
// the list and one comparison with the field's name; each value is read once, from its token.
// It pulls in simdjson, so only the sources of record readers include it.
//
//     using PatternFields = FieldList<Required<"level", &Pattern::level>, Nullable<"floor", &Pattern::floor>,
//         Required<"notes", &Pattern::notes, listOf<readNote>>>;
//     Pattern readPattern(Cursor& in) { return PatternFields::read(in); }

#include "core/json/DirectReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace core::json {

/// A member key as a template argument: a string literal.
template <std::size_t N> struct FieldName {
    consteval FieldName(const char (&literal)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = literal[i];
        }
        // Keys are matched as they lie in the document, so a name must be written without escapes.
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const auto c = static_cast<unsigned char>(literal[i]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
                throw "a field name is printable ASCII without quotes or backslashes";
            }
        }
    }

    static constexpr std::size_t size = N - 1;
    [[nodiscard]] constexpr std::string_view view() const { return { text, size }; }

    char text[N] {};
};

enum class FieldRule { Required, Optional, Nullable };

namespace detail::fields {

template <class M> struct MemberTraits;
template <class C, class T> struct MemberTraits<T C::*> {
    using Record = C;
    using Type = T;
};

template <class T> struct Optionally {
    static constexpr bool optional = false;
    using Value = T;
};
template <class T> struct Optionally<std::optional<T>> {
    static constexpr bool optional = true;
    using Value = T;
};

/// The bytes of a key that the hash looks at: its length, first, middle and last byte.
constexpr std::uint32_t keyCode(const char* key, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])); };
    return (static_cast<std::uint32_t>(size) & 0xff) | byte(0) << 8 | byte(size / 2) << 16 | byte(size - 1) << 24;
}

/// slot = (keyCode * multiplier) >> shift, and the field of each slot (or -1).
template <std::size_t Fields> struct KeyHash {
    static constexpr std::size_t kMaxBits = 8;
    std::uint32_t multiplier = 0;
    std::uint32_t shift = 32;
    std::array<std::int8_t, std::size_t { 1 } << kMaxBits> field {};
    bool found = false;

    [[nodiscard]] constexpr std::uint32_t slot(std::uint32_t code) const { return (code * multiplier) >> shift; }
};

/// Looks for a multiplier that sends each name to a slot of its own, in the smallest table that
/// has one among a few thousand tries.
template <std::size_t Fields> consteval KeyHash<Fields> makeKeyHash(const std::array<std::string_view, Fields>& names)
{
    std::array<std::uint32_t, Fields> codes {};
    for (std::size_t i = 0; i < Fields; ++i) {
        codes[i] = keyCode(names[i].data(), names[i].size());
    }
    std::uint32_t bits = 1;
    while ((std::size_t { 1 } << bits) < Fields) {
        ++bits;
    }
    KeyHash<Fields> hash;
    for (; bits <= KeyHash<Fields>::kMaxBits; ++bits) {
        std::uint32_t multiplier = 0x9E3779B1U;
        for (int attempt = 0; attempt < 4096; ++attempt) {
            multiplier = multiplier * 1664525U + 1013904223U;
            multiplier |= 1U;
            hash.multiplier = multiplier;
            hash.shift = 32 - bits;
            for (auto& entry : hash.field) {
                entry = -1;
            }
            bool clash = false;
            for (std::size_t i = 0; i < Fields && !clash; ++i) {
                std::int8_t& entry = hash.field[hash.slot(codes[i])];
                clash = entry != -1;
                entry = static_cast<std::int8_t>(i);
            }
            if (!clash) {
                hash.found = true;
                return hash;
            }
        }
    }
    return hash;
}

} // namespace detail::fields

/// One field of a list: the member `Key` read into the data member `Member` (a pointer to member)
/// by the rule, with `Reader` (a function of Cursor&) for a nested value, or as a scalar without.
template <FieldName Key, auto Member, FieldRule Rule, auto Reader = nullptr> struct Field {
    static constexpr auto key = Key;
    static constexpr auto member = Member;
    static constexpr FieldRule rule = Rule;
    static constexpr auto reader = Reader;
    using Record = typename detail::fields::MemberTraits<decltype(Member)>::Record;
    using Type = typename detail::fields::MemberTraits<decltype(Member)>::Type;
};

template <FieldName Key, auto Member, auto Reader = nullptr>
using Required = Field<Key, Member, FieldRule::Required, Reader>;
/// The member keeps the value it holds when the key is missing.
template <FieldName Key, auto Member, auto Reader = nullptr>
using Optional = Field<Key, Member, FieldRule::Optional, Reader>;
/// The member is a std::optional, empty when the key is missing or null.
template <FieldName Key, auto Member, auto Reader = nullptr>
using Nullable = Field<Key, Member, FieldRule::Nullable, Reader>;

/// A record's fields, read from one object in one pass.
template <class... Fields> class FieldList {
    using First = std::tuple_element_t<0, std::tuple<Fields...>>;

public:
    using Record = typename First::Record;

    static_assert(sizeof...(Fields) <= 64, "a field list holds at most 64 fields");
    static_assert((std::is_same_v<typename Fields::Record, Record> && ...), "the fields belong to one record");

    /// Reads the record under `object`; fails (DirectReadFailed) for a missing required key or a
    /// value it refuses.
    [[nodiscard]] static Record read(Cursor& object)
    {
        Record record {};
        std::uint64_t seen = 0;
        DirectReader::eachField(object, [&](std::string_view raw, simdjson::ondemand::field& member) {
            // A key is mostly a field's name as it is; one with escapes may still unescape to one.
            if (take(raw, record, object, member.value(), seen)) {
                return true;
            }
            const std::string_view key = DirectReader::unescapedKey(raw, member);
            return key.data() != raw.data() && take(key, record, object, member.value(), seen);
        });
        if ((seen & kRequired) != kRequired) {
            detail::direct::fail();
        }
        return record;
    }

private:
    static constexpr std::array<std::string_view, sizeof...(Fields)> kNames { Fields::key.view()... };
    static constexpr detail::fields::KeyHash<sizeof...(Fields)> kHash = detail::fields::makeKeyHash(kNames);
    static_assert(
        kHash.found, "no key hash keeps these field names apart: two share length, first, middle and last byte");

    static constexpr std::uint64_t requiredMask()
    {
        std::uint64_t mask = 0;
        std::size_t i = 0;
        ((mask |= Fields::rule == FieldRule::Required ? std::uint64_t { 1 } << i : 0, ++i), ...);
        return mask;
    }
    static constexpr std::uint64_t kRequired = requiredMask();

    [[gnu::always_inline]] static bool take(
        std::string_view key, Record& record, Cursor& object, simdjson::ondemand::value& value, std::uint64_t& seen)
    {
        const std::int8_t field = kHash.field[kHash.slot(detail::fields::keyCode(key.data(), key.size()))];
        return take(std::index_sequence_for<Fields...> {}, field, key, record, object, value, seen);
    }

    template <std::size_t... I>
    static bool take(std::index_sequence<I...>, std::int8_t field, std::string_view key, Record& record, Cursor& object,
        simdjson::ondemand::value& value, std::uint64_t& seen)
    {
        bool taken = false;
        (void)((field == static_cast<std::int8_t>(I)
                   && (taken
                       = takeField<I, std::tuple_element_t<I, std::tuple<Fields...>>>(key, record, object, value, seen),
                       true))
            || ...);
        return taken;
    }

    template <std::size_t I, class F>
    static bool takeField(
        std::string_view key, Record& record, Cursor& object, simdjson::ondemand::value& value, std::uint64_t& seen)
    {
        if (key.size() != F::key.size || std::memcmp(key.data(), F::key.text, F::key.size) != 0) {
            return false; // a key the record does not read
        }
        // A repeated key is read again, and its last value stands, as in a tree.
        readField<F>(record.*F::member, object, value);
        seen |= std::uint64_t { 1 } << I;
        return true;
    }

    template <class F, class T> static void readField(T& target, Cursor& object, simdjson::ondemand::value& value)
    {
        using detail::direct::isNull;
        constexpr bool nested = !std::is_same_v<std::remove_cv_t<decltype(F::reader)>, std::nullptr_t>;
        if constexpr (F::rule == FieldRule::Nullable) {
            static_assert(detail::fields::Optionally<T>::optional, "a nullable field is a std::optional");
            using Inner = typename detail::fields::Optionally<T>::Value;
            if (isNull(value)) {
                target.reset();
            } else if constexpr (nested) {
                target.emplace(DirectReader::nested(object, value, F::reader));
            } else if constexpr (std::is_same_v<Inner, std::string>) {
                target.emplace(stringOf(value));
            } else {
                target = detail::direct::readValue<Inner>(value);
            }
        } else if constexpr (nested) {
            if (isNull(value)) {
                detail::direct::fail();
            }
            target = DirectReader::nested(object, value, F::reader);
        } else if constexpr (std::is_same_v<T, std::string>) {
            target.assign(stringOf(value));
        } else {
            target = detail::direct::readValue<T>(value);
        }
    }

    static std::string_view stringOf(simdjson::ondemand::value& value)
    {
        const std::string_view token = value.raw_json_token();
        if (token.empty() || token.front() != '"') {
            detail::direct::fail();
        }
        return detail::direct::readString(value, token);
    }
};

/// An array read element by element with `read` (a function of Cursor&).
template <class T> [[nodiscard]] std::vector<T> readList(Cursor& array, T (*read)(Cursor&))
{
    std::vector<T> list;
    DirectReader::eachElement(array, [&](simdjson::ondemand::value& value, std::size_t) {
        list.push_back(DirectReader::nested(array, value, read));
        return true;
    });
    return list;
}

/// readList with `Read` fixed, as a nested reader of a field list.
template <auto Read> [[nodiscard]] auto listOf(Cursor& array)
{
    using T = std::decay_t<decltype(Read(array))>;
    std::vector<T> list;
    DirectReader::eachElement(array, [&](simdjson::ondemand::value& value, std::size_t) {
        list.push_back(DirectReader::nested(array, value, Read));
        return true;
    });
    return list;
}

/// Calls `onMember(std::string_view key, T value)` for each member of the object under `object`,
/// in order, each value read as T; for maps of scalars. Keys stay valid until the document is read.
template <Scalar T, class F> void readMembers(Cursor& object, F&& onMember)
{
    DirectReader::eachMember(object, [&](std::string_view key, simdjson::ondemand::value& value, std::size_t) {
        onMember(key, detail::direct::readValue<T>(value));
        return true;
    });
}

/// A scalar value as T; for lists and maps of scalars.
template <Scalar T> [[nodiscard]] T readScalar(Cursor& value)
{
    return value.read<T>();
}

} // namespace core::json
