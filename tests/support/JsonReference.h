#pragma once

// RapidJSON as the second strict reader that the JSON reader is held against, by the differential
// test and the differential fuzz target: numbers kept as their literal text, UTF-8 checked,
// parsed without recursion. Headers only, so that the fuzz build, which builds no test support,
// takes it too.

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace testing_support {

inline constexpr unsigned kJsonReferenceFlags
    = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

inline std::string_view referenceText(const rapidjson::Value& value)
{
    return { value.GetString(), value.GetStringLength() };
}

/// Where `ours` first differs from the reference's tree, below `path`; none when they agree.
/// RapidJSON keeps every occurrence of a repeated key: the first gives the position, the last the
/// value, as the reader keeps them.
inline std::optional<std::string> treeDifference(
    const core::json::Value& ours, const rapidjson::Value& reference, const std::string& path = "$")
{
    using core::json::Kind;
    switch (reference.GetType()) {
    case rapidjson::kNullType:
        return ours.kind() == Kind::Null ? std::nullopt : std::optional(path + ": not null");
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        if (ours.kind() != Kind::Bool || ours.asBool() != reference.IsTrue()) {
            return path + ": not " + (reference.IsTrue() ? "true" : "false");
        }
        return std::nullopt;
    case rapidjson::kStringType:
        // Numbers come as strings of their literal; the reader tells them apart by the kind.
        if (ours.isString() ? ours.asString() != referenceText(reference)
                            : !ours.isNumber() || ours.literal() != referenceText(reference)) {
            return path + ": not \"" + std::string(referenceText(reference)) + "\"";
        }
        return std::nullopt;
    case rapidjson::kNumberType:
        return path + ": a number the reference did not keep as text";
    case rapidjson::kArrayType: {
        if (ours.kind() != Kind::Array || ours.elements().size() != reference.Size()) {
            return path + ": not an array of " + std::to_string(reference.Size());
        }
        for (rapidjson::SizeType i = 0; i < reference.Size(); ++i) {
            if (auto difference
                = treeDifference(ours.elements()[i], reference[i], path + "[" + std::to_string(i) + "]")) {
                return difference;
            }
        }
        return std::nullopt;
    }
    case rapidjson::kObjectType: {
        std::vector<std::pair<std::string_view, const rapidjson::Value*>> members;
        for (auto member = reference.MemberBegin(); member != reference.MemberEnd(); ++member) {
            const std::string_view key = referenceText(member->name);
            auto kept = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
            if (kept == members.end()) {
                members.emplace_back(key, &member->value);
            } else {
                kept->second = &member->value;
            }
        }
        if (ours.kind() != Kind::Object || ours.members().size() != members.size()) {
            return path + ": not an object of " + std::to_string(members.size()) + " keys";
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string key(ours.members()[i].key.view());
            if (key != members[i].first) {
                return path + ": key " + std::to_string(i) + " is not \"" + std::string(members[i].first) + "\"";
            }
            if (auto difference = treeDifference(ours.members()[i].value, *members[i].second, path + "." + key)) {
                return difference;
            }
        }
        return std::nullopt;
    }
    }
    return path + ": a kind the reference does not have";
}

/// Whether an escape "\\udc00" to "\\udfff" stands anywhere but right after a high surrogate escape.
inline bool hasLoneLowSurrogate(std::string_view text)
{
    bool afterHigh = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            afterHigh = false;
            ++i;
            continue;
        }
        if (text[i + 1] != 'u' || i + 6 > text.size()) {
            afterHigh = false;
            i += 2;
            continue;
        }
        unsigned code = 0;
        const std::string_view hex = text.substr(i + 2, 4);
        if (std::from_chars(hex.data(), hex.data() + hex.size(), code, 16).ptr != hex.data() + hex.size()) {
            code = 0; // not an escape the reference takes either
        }
        if (code >= 0xDC00 && code <= 0xDFFF && !afterHigh) {
            return true;
        }
        afterHigh = code >= 0xD800 && code <= 0xDBFF;
        i += 6;
    }
    return false;
}

/// Whether the number at `offset` of `text` lies within the range of a double (a number below the
/// smallest reads as zero): the reference calls some such numbers too big by its own estimate
/// (zero with a large exponent, 309 digits that stay below the largest double, many digits before
/// a large negative exponent). Worked out apart from the reader: the leading digit's place and
/// the exponent give the magnitude, and the standard library judges the edge.
inline bool withinDoubleRange(std::string_view text, std::size_t offset)
{
    std::size_t end = std::min(offset, text.size());
    while (end < text.size() && std::string_view("-+.0123456789eE").find(text[end]) != std::string_view::npos) {
        ++end;
    }
    std::string_view mantissa = text.substr(std::min(offset, end), end - std::min(offset, end));
    std::int64_t exponent = 0;
    if (const std::size_t mark = mantissa.find_first_of("eE"); mark != std::string_view::npos) {
        std::string_view digits = mantissa.substr(mark + 1);
        mantissa = mantissa.substr(0, mark);
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 100'000); // far beyond either edge
        }
        exponent = negative ? -exponent : exponent;
    }
    if (mantissa.starts_with('-')) {
        mantissa.remove_prefix(1);
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true; // zero
    }
    const std::int64_t place
        = first < point ? static_cast<std::int64_t>(point - first) - 1 : -static_cast<std::int64_t>(first - point);
    const std::int64_t magnitude = place + exponent;
    if (magnitude > 400 || magnitude < -400) {
        return magnitude < 0;
    }
    // The digits as d.ddd with the magnitude as exponent, for the standard library's reading.
    std::string normal;
    for (std::size_t i = first; i < mantissa.size(); ++i) {
        if (mantissa[i] != '.') {
            normal += mantissa[i];
            if (normal.size() == 1) {
                normal += '.';
            }
        }
    }
    normal += 'e';
    normal += std::to_string(magnitude);
    double value = 0;
    const auto [stop, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    return error == std::errc() ? stop == normal.data() + normal.size() : magnitude < 0;
}

/// How the reader and the reference disagree on `text`; none when both refuse it or both accept it
/// with the same tree. The reader refuses by rules of its own, which the reference does not share:
/// numbers beyond the double range (the reference keeps them as text), a lone low surrogate escape
/// (no character, which the reference takes) and nesting past its limit; and the reference refuses
/// numbers within range that it deems too big. A leading byte-order mark,
/// which the reader skips, is not given to the reference; a NUL byte, which ends the reference's
/// input, is never JSON.
inline std::optional<std::string> readerDisagreement(std::string_view text)
{
    std::optional<core::json::Value> ours;
    std::string refusal;
    try {
        ours = core::json::parse(text);
    } catch (const core::json::JsonError& error) {
        refusal = error.what();
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (text.find('\0') != std::string_view::npos) {
        return ours ? std::optional<std::string>("accepted a NUL byte") : std::nullopt;
    }
    if (!ours
        && (refusal.find("number overflow") != std::string::npos || refusal.find("nesting deeper") != std::string::npos
            || (refusal.find("parsing a string") != std::string::npos && hasLoneLowSurrogate(text)))) {
        return std::nullopt;
    }
    // From a string stream: the reference's byte stream would take a leading "\xEF" or
    // "\xEF\xBB" for a byte-order mark and skip it.
    const std::string terminated(text);
    rapidjson::Document reference;
    reference.Parse<kJsonReferenceFlags>(terminated.c_str());
    if (reference.HasParseError()) {
        if (!ours
            || (reference.GetParseError() == rapidjson::kParseErrorNumberTooBig
                && withinDoubleRange(text, reference.GetErrorOffset()))) {
            return std::nullopt;
        }
        return std::string("accepted, the reference says ") + rapidjson::GetParseError_En(reference.GetParseError());
    }
    if (!ours) {
        return "refused: " + refusal;
    }
    return treeDifference(*ours, reference);
}

} // namespace testing_support
