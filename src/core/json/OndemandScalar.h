#pragma once

// Shared by the readers built on simdjson's on-demand iteration (the tree builder and the direct
// record reader), so that both judge scalars and keys alike. Include it from sources only.

#include "core/json/NumberLiteral.h"
#include "core/json/Value.h"

#include <simdjson.h>

#include <cstring>
#include <string_view>

namespace core::json::ondemand_scalar {

namespace ondemand = simdjson::ondemand;

/// Why a scalar was refused.
enum class Refusal { None, Literal, Number, Overflow, Simdjson };

/// A scalar as the strict parser reads it.
struct Scalar {
    Kind kind = Kind::Null;
    /// A boolean's value.
    bool flag = false;
    /// Whether `text` was unescaped into simdjson's string buffer rather than lying in the document.
    bool unescaped = false;
    /// A string's characters or a number's literal.
    std::string_view text;
};

inline bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

/// simdjson hands out a scalar's token up to the next token, blanks included.
inline std::string_view withoutTrailingBlanks(std::string_view token)
{
    while (!token.empty() && isBlank(token.back())) {
        token.remove_suffix(1);
    }
    return token;
}

/// A string's bytes between its quotes hold no quote but an escaped one.
inline bool isPlain(std::string_view stringContent)
{
    return std::memchr(stringContent.data(), '\\', stringContent.size()) == nullptr;
}

inline bool isContainer(ondemand::json_type type)
{
    return type == ondemand::json_type::array || type == ondemand::json_type::object;
}

/// Reads the scalar of `type` whose token is `token` from `source` (a value or document). simdjson
/// checks strings itself; the other scalars are checked here from their tokens, which it hands
/// over unread. `error` is set for Refusal::Simdjson.
template <class Source>
Refusal readScalar(Source& source, ondemand::json_type type, std::string_view token, Scalar& out,
    simdjson::error_code& error)
{
    const std::string_view word = withoutTrailingBlanks(token);
    out.text = word;
    switch (type) {
    case ondemand::json_type::string:
        out.kind = Kind::String;
        // Without escapes a string is the bytes between its quotes, which simdjson has already
        // checked; only escapes need its unescaping copy.
        if (word.size() >= 2 && isPlain(word.substr(1, word.size() - 2))) {
            out.text = word.substr(1, word.size() - 2);
            out.unescaped = false;
            return Refusal::None;
        }
        out.unescaped = true;
        error = source.get_string().get(out.text);
        return error ? Refusal::Simdjson : Refusal::None;
    case ondemand::json_type::number:
        out.kind = Kind::Number;
        if (!isJsonNumber(word)) {
            return Refusal::Number;
        }
        return exceedsDoubleRange(word) ? Refusal::Overflow : Refusal::None;
    case ondemand::json_type::boolean:
        out.kind = Kind::Bool;
        out.flag = word == "true";
        return out.flag || word == "false" ? Refusal::None : Refusal::Literal;
    case ondemand::json_type::null:
        out.kind = Kind::Null;
        return word == "null" ? Refusal::None : Refusal::Literal;
    case ondemand::json_type::array:
    case ondemand::json_type::object:
        break;
    }
    return Refusal::Literal;
}

/// The key of `field` read in place when it has no escapes (`end` is the end of the document);
/// false sends it through simdjson's unescaping.
inline bool plainKey(ondemand::field& field, const char* end, std::string_view& key)
{
    const char* start = field.key().raw();
    const auto* quote = static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
    if (quote == nullptr) {
        return false;
    }
    key = std::string_view(start, static_cast<std::size_t>(quote - start));
    return isPlain(key);
}

} // namespace core::json::ondemand_scalar
