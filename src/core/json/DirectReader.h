#pragma once

// The machinery under Cursor: simdjson's on-demand iteration and the strict reading of scalars
// from their tokens. It pulls in simdjson, so only sources include it: Cursor.cpp and the record
// readers of FieldList.h, whose member loops it inlines.

#include "core/json/Cursor.h"
#include "core/json/OndemandScalar.h"
#include "core/json/Parser.h"

#include <simdjson.h>

// simdjson's classes change their layout with this setting, which its CMake target (or -pthread)
// turns on for the library that parses: a source built without it would disagree with it.
#ifndef SIMDJSON_THREADS_ENABLED
#error "link simdjson::simdjson to the target of every source that reads records directly"
#endif

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core::json {

namespace detail::direct {

namespace ondemand = simdjson::ondemand;

[[noreturn]] inline void fail()
{
    throw DirectReadFailed {};
}

template <class T> T orFail(simdjson::simdjson_result<T>&& result)
{
    T value {};
    if (std::move(result).get(value)) {
        fail();
    }
    return value;
}

// What a cursor stands on: a value where simdjson keeps it, or the document itself at the root.
// Values are not copied out: copies of simdjson's iterators stall on reloading what was just stored.
struct Node {
    ondemand::value* value = nullptr;
    ondemand::document* document = nullptr;
};

inline bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

// simdjson ends a scalar's token at the next token, and its first pass makes anything after a
// blank a token of its own: a scalar's text ends at the token's end or at a blank.
inline bool endsWord(const char* at, const char* end)
{
    return at == end || ondemand_scalar::isBlank(*at);
}

/// The common number in one pass: -?(0|[1-9][0-9]*)(\.[0-9]+)? of at most 19 digits, none of
/// them before a blank or the token's end. Anything else (exponents, long literals, faults) is
/// left to the general path, which reads it as the tree parser does.
struct ShortNumber {
    std::uint64_t digits = 0; // the digits as one integer, the point left out
    std::uint32_t fraction = 0; // how many of them follow the point
    std::uint32_t length = 0; // of the literal in the token
    bool negative = false;
};

inline bool scanShortNumber(std::string_view token, ShortNumber& out)
{
    const char* at = token.data();
    const char* const end = at + token.size();
    if (at != end && *at == '-') {
        out.negative = true;
        ++at;
    }
    if (at == end || !isDigit(*at)) {
        return false;
    }
    const char* const first = at;
    std::uint64_t digits = static_cast<std::uint64_t>(*at++ - '0');
    if (digits == 0) {
        if (at != end && isDigit(*at)) {
            return false; // a leading zero, which JSON refuses
        }
    } else {
        while (at != end && isDigit(*at)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
        }
    }
    std::size_t count = static_cast<std::size_t>(at - first);
    if (at != end && *at == '.') {
        const char* const point = ++at;
        while (at != end && isDigit(*at)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
        }
        out.fraction = static_cast<std::uint32_t>(at - point);
        if (out.fraction == 0) {
            return false;
        }
        count += out.fraction;
    }
    // Nineteen digits never overflow the accumulator.
    if (count > 19 || !endsWord(at, end)) {
        return false;
    }
    out.digits = digits;
    out.length = static_cast<std::uint32_t>(at - token.data());
    return true;
}

/// The value as the general path reads it: the token checked as the tree parser checks it, then
/// the literal read by the rules of read<T>.
template <class T> T generalNumber(ondemand::value& value, std::string_view token)
{
    ondemand_scalar::Scalar scalar;
    simdjson::error_code error = simdjson::SUCCESS;
    if (ondemand_scalar::readScalar(value, ondemand::json_type::number, token, scalar, error)
        != ondemand_scalar::Refusal::None) {
        fail();
    }
    const std::optional<T> number = numberAs<T>(scalar.text);
    if (!number) {
        fail();
    }
    return *number;
}

/// A number field read from its token, once. Whole numbers of up to 18 digits and decimals of up
/// to 19 digits are read here, to the value the general path gives: digits that fit a double's
/// mantissa divided by an exact power of ten round correctly, and the other decimals go to the
/// same correctly rounding conversion as there, without the checks they have passed.
template <class T> T readNumber(ondemand::value& value, std::string_view token)
{
    ShortNumber number;
    if (scanShortNumber(token, number)) {
        if constexpr (std::is_integral_v<T>) {
            if (number.fraction == 0 && number.digits < 1'000'000'000'000'000'000ULL) {
                const auto whole = static_cast<std::int64_t>(number.digits);
                const std::int64_t signedWhole = number.negative ? -whole : whole;
                if (signedWhole < std::numeric_limits<T>::min() || signedWhole > std::numeric_limits<T>::max()) {
                    fail(); // the general path refuses it as well
                }
                return static_cast<T>(signedWhole);
            }
        } else if constexpr (std::is_same_v<T, double>) {
            static constexpr double kPowers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
            if (number.digits <= (std::uint64_t { 1 } << 53) && number.fraction < std::size(kPowers)) {
                const double magnitude = static_cast<double>(number.digits) / kPowers[number.fraction];
                return number.negative ? -magnitude : magnitude;
            }
            // Nineteen digits without an exponent lie far inside the range of a double.
            double converted = 0;
            const char* const end = token.data() + number.length;
            if (std::from_chars(token.data(), end, converted).ptr == end) {
                return converted;
            }
        }
    }
    return generalNumber<T>(value, token);
}

/// A string field: the bytes between the quotes when there is no escape (simdjson has checked
/// them), else simdjson's unescaped copy, valid until the next string is unescaped.
inline std::string_view readString(ondemand::value& value, std::string_view token)
{
    // The first pass has made anything after the closing quote but blanks a token of its own.
    const std::string_view word = ondemand_scalar::withoutTrailingBlanks(token);
    if (word.size() >= 2 && word.back() == '"') {
        const std::string_view content = word.substr(1, word.size() - 2);
        if (ondemand_scalar::isPlain(content)) {
            if (ondemand_scalar::passString(value)) {
                fail();
            }
            return content;
        }
    }
    return orFail(value.get_string());
}

inline bool isWord(std::string_view token, std::string_view word)
{
    return token.size() >= word.size() && std::memcmp(token.data(), word.data(), word.size()) == 0
        && endsWord(token.data() + word.size(), token.data() + token.size());
}

/// A scalar of type T read from `value`, strictly; a null or another kind fails.
template <Scalar T> T readValue(ondemand::value& value)
{
    const std::string_view token = value.raw_json_token();
    const char first = token.empty() ? '\0' : token.front();
    if constexpr (std::is_same_v<T, bool>) {
        if (first == 't' && isWord(token, "true")) {
            return true;
        }
        if (first != 'f' || !isWord(token, "false")) {
            fail();
        }
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (first != '"') {
            fail();
        }
        return std::string(readString(value, token));
    } else {
        if (first != '-' && !isDigit(first)) {
            fail();
        }
        return readNumber<T>(value, token);
    }
}

/// Checks the scalar `value` as the tree parser checks it (of `type`, which it is).
inline void checkScalar(ondemand::value& value, ondemand::json_type type)
{
    const std::string_view token = value.raw_json_token();
    if (type == ondemand::json_type::string) {
        (void)readString(value, token);
        return;
    }
    ShortNumber number;
    if (type == ondemand::json_type::number && scanShortNumber(token, number)) {
        return;
    }
    ondemand_scalar::Scalar scalar;
    simdjson::error_code error = simdjson::SUCCESS;
    if (ondemand_scalar::readScalar(value, type, token, scalar, error) != ondemand_scalar::Refusal::None) {
        fail();
    }
}

/// Whether `value` is null, as the tree parser reads a null.
inline bool isNull(ondemand::value& value)
{
    const std::string_view token = value.raw_json_token();
    return !token.empty() && token.front() == 'n' && isWord(token, "null");
}

} // namespace detail::direct

/// The parser and buffers of the direct reads of one thread, and the ways into a cursor.
class DirectReader {
public:
    using Node = detail::direct::Node;

    bool run(std::string_view text, void (*read)(void*, Cursor&), void* context);

    /// Checks the rest of `value` as the tree parser would and moves past it.
    void skip(simdjson::ondemand::value& value, std::size_t depth)
    {
        // Most members a record does not read are scalars, checked here without the walk.
        const std::string_view token = value.raw_json_token();
        const char first = token.empty() ? '\0' : token.front();
        if (first == '"') {
            (void)detail::direct::readString(value, token);
        } else if (first != '{' && first != '[') {
            detail::direct::checkScalar(value, detail::direct::orFail(value.type()));
        } else {
            skipContainer(value, depth);
        }
    }

    /// Calls `onMember(std::string_view key, ondemand::value& value, std::size_t depth)` for each
    /// member of the object under `object`, in order; a member it returns false for is checked
    /// and skipped. Keys stay valid until the document is read.
    template <class F> static void eachMember(Cursor& object, F&& onMember)
    {
        using namespace detail::direct;
        if (object.read_ || object.depth_ >= kMaxDepth) {
            fail();
        }
        object.read_ = true;
        Node& node = *static_cast<Node*>(object.value_);
        ondemand::object members
            = node.document ? orFail(node.document->get_object()) : orFail(node.value->get_object());
        DirectReader& reader = object.reader_;
        const std::size_t depth = object.depth_ + 1;
        const ondemand::object_iterator end;
        for (ondemand::object_iterator next = orFail(members.begin()); next != end; ++next) {
            auto entry = *next;
            if (entry.error()) {
                fail();
            }
            ondemand::field& field = entry.value_unsafe();
            std::string_view key;
            if (!ondemand_scalar::plainKey(field, reader.end(), key)) {
                // The unescaped key lies in simdjson's string buffer, which later strings do not reuse.
                key = orFail(field.unescaped_key());
            }
            if (!onMember(key, field.value(), depth)) {
                reader.skip(field.value(), depth);
            }
        }
    }

    /// As eachMember, but `onField(std::string_view raw, ondemand::field& field)` gets each key as
    /// it lies in the document, escapes and all (see unescapedKey), and no key is scanned: its end
    /// is found back from where its value starts.
    template <class F> static void eachField(Cursor& object, F&& onField)
    {
        using namespace detail::direct;
        if (object.read_ || object.depth_ >= kMaxDepth) {
            fail();
        }
        object.read_ = true;
        Node& node = *static_cast<Node*>(object.value_);
        ondemand::object members
            = node.document ? orFail(node.document->get_object()) : orFail(node.value->get_object());
        DirectReader& reader = object.reader_;
        const ondemand::object_iterator end;
        for (ondemand::object_iterator next = orFail(members.begin()); next != end; ++next) {
            auto entry = *next;
            if (entry.error()) {
                fail();
            }
            ondemand::field& field = entry.value_unsafe();
            // simdjson has checked that only blanks and the colon lie between the key's closing
            // quote and the value.
            const char* const start = reinterpret_cast<const char*>(field.key().raw());
            const char* at = field.value().raw_json_token().data() - 1;
            while (ondemand_scalar::isBlank(*at)) {
                --at;
            }
            --at;
            while (ondemand_scalar::isBlank(*at)) {
                --at;
            }
            if (!onField(std::string_view(start, static_cast<std::size_t>(at - start)), field)) {
                reader.skip(field.value(), object.depth_ + 1);
            }
        }
    }

    /// The key of `field` whose raw text is `raw`, unescaped when it holds an escape; an unescaped
    /// key lies in simdjson's string buffer, which later strings do not reuse.
    static std::string_view unescapedKey(std::string_view raw, simdjson::ondemand::field& field)
    {
        if (std::memchr(raw.data(), '\\', raw.size()) == nullptr) {
            return raw;
        }
        return detail::direct::orFail(field.unescaped_key());
    }

    /// Calls `onElement(ondemand::value& value, std::size_t depth)` for each element of the array
    /// under `array`, in order; an element it returns false for is checked and skipped.
    template <class F> static void eachElement(Cursor& array, F&& onElement)
    {
        using namespace detail::direct;
        if (array.read_ || array.depth_ >= kMaxDepth) {
            fail();
        }
        array.read_ = true;
        Node& node = *static_cast<Node*>(array.value_);
        ondemand::array elements = node.document ? orFail(node.document->get_array()) : orFail(node.value->get_array());
        DirectReader& reader = array.reader_;
        const std::size_t depth = array.depth_ + 1;
        const ondemand::array_iterator end;
        for (ondemand::array_iterator next = orFail(elements.begin()); next != end; ++next) {
            auto entry = *next;
            if (entry.error()) {
                fail();
            }
            if (!onElement(entry.value_unsafe(), depth)) {
                reader.skip(entry.value_unsafe(), depth);
            }
        }
    }

    /// Runs `read` (a function of Cursor&) on a cursor over `value`, a member or element of
    /// `parent`, and checks and skips what it leaves unread.
    template <class F> static auto nested(Cursor& parent, simdjson::ondemand::value& value, F&& read)
    {
        Node node { &value, nullptr };
        Cursor cursor(parent.reader_, &node, parent.depth_ + 1);
        auto result = read(cursor);
        if (!cursor.read_) {
            parent.reader_.skip(value, parent.depth_ + 1);
        }
        return result;
    }

    /// The scalar under `cursor`, which is then read.
    static simdjson::ondemand::value& scalarOf(Cursor& cursor)
    {
        Node& node = *static_cast<Node*>(cursor.value_);
        if (node.document != nullptr || cursor.read_) {
            detail::direct::fail(); // records are objects; a value is read once
        }
        cursor.read_ = true;
        return *node.value;
    }

    [[nodiscard]] const char* end() const { return buffer_.get() + size_; }

private:
    struct SkipFrame {
        bool array;
        simdjson::ondemand::array_iterator nextElement;
        simdjson::ondemand::object_iterator nextMember;
    };

    void skipContainer(simdjson::ondemand::value& value, std::size_t depth);
    void copyPadded(std::string_view text);

    simdjson::ondemand::parser parser_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::vector<SkipFrame> frames_;
};

} // namespace core::json
