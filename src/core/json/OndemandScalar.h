#pragma once

// Shared by the readers built on simdjson's on-demand iteration (the tree builder and the direct
// record reader), so that both judge scalars and keys alike. Include it from sources only.

#include "core/json/NumberLiteral.h"
#include "core/json/Value.h"

#include <simdjson.h>

#include <cstddef>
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

/// A UTF-8 byte order mark, which the readers skip before a document.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A thread keeps its parser and buffers from one document to the next, which spares their
/// allocation per document; larger documents get their own, so that one huge reply does not pin
/// its memory for the life of the thread.
inline constexpr std::size_t kKeptDocumentSize = std::size_t { 8 } << 20;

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

/// A string's bytes between its quotes hold no quote but an escaped one. Most are short, where a
/// plain loop beats a call.
inline bool isPlain(std::string_view stringContent)
{
    if (stringContent.size() > 32) {
        return std::memchr(stringContent.data(), '\\', stringContent.size()) == nullptr;
    }
    for (const char c : stringContent) {
        if (c == '\\') {
            return false;
        }
    }
    return true;
}

inline bool hasExponent(std::string_view number)
{
    for (const char c : number) {
        if (c == 'e' || c == 'E') {
            return true;
        }
    }
    return false;
}

inline bool isContainer(ondemand::json_type type)
{
    return type == ondemand::json_type::array || type == ondemand::json_type::object;
}

/// The scalar at the start of `token`: simdjson's token runs up to the next one, blanks included,
/// and its first pass has made anything after a blank a token of its own, so the scalar ends at
/// the first blank (a string at its closing quote). Sets `escaped` for a string with escapes.
inline std::string_view leadingScalar(std::string_view token, bool& escaped)
{
    escaped = false;
    if (!token.empty() && token.front() == '"') {
        for (std::size_t i = 1; i < token.size(); ++i) {
            if (token[i] == '"') {
                return token.substr(0, i + 1);
            }
            if (token[i] == '\\') {
                escaped = true;
                return withoutTrailingBlanks(token);
            }
        }
        return token;
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (isBlank(token[i])) {
            return token.substr(0, i);
        }
    }
    return token;
}

/// Moves simdjson's iteration past the string `source` holds, read in place. A string it is left
/// to skip it takes for a key when a colon follows, and then skips the rest as that member's
/// value: {"a":"x":1}} would read as {"a":"x"}.
template <class Source> simdjson::error_code passString(Source& source)
{
    return source.get_raw_json_string().error();
}

/// Reads the scalar of `type` whose token is `token` from `source` (a value or document). simdjson
/// checks strings itself; the other scalars are checked here from their tokens, which it hands
/// over unread. `error` is set for Refusal::Simdjson.
template <class Source>
Refusal readScalar(
    Source& source, ondemand::json_type type, std::string_view token, Scalar& out, simdjson::error_code& error)
{
    bool escaped = false;
    const std::string_view word = leadingScalar(token, escaped);
    out.text = word;
    switch (type) {
    case ondemand::json_type::string:
        out.kind = Kind::String;
        // Without escapes a string is the bytes between its quotes, which simdjson has already
        // checked; only escapes need its unescaping copy.
        if (!escaped && word.size() >= 2) {
            out.text = word.substr(1, word.size() - 2);
            out.unescaped = false;
            error = passString(source);
            return error ? Refusal::Simdjson : Refusal::None;
        }
        out.unescaped = true;
        error = source.get_string().get(out.text);
        return error ? Refusal::Simdjson : Refusal::None;
    case ondemand::json_type::number:
        out.kind = Kind::Number;
        if (!isJsonNumber(word)) {
            return Refusal::Number;
        }
        // Without an exponent, fewer than 309 digits stay below the largest double.
        if (word.size() <= 308 && !hasExponent(word)) {
            return Refusal::None;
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
    for (const char* at = start; at != end; ++at) {
        if (*at == '"') {
            key = std::string_view(start, static_cast<std::size_t>(at - start));
            return true;
        }
        if (*at == '\\') {
            return false;
        }
    }
    return false;
}

} // namespace core::json::ondemand_scalar
