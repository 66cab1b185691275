#include "core/json/Value.h"

#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/text/DoubleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <type_traits>

namespace core::json {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && isDigit(text[i])) {
            ++i;
        }
        return i > start;
    };
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i < n && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == n;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a boolean";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

[[noreturn]] void wrongKind(const Value& value, Kind wanted)
{
    throw JsonError(std::string("Expected ") + kindName(wanted) + " but found " + value.summary());
}

template <class T>
std::string integerText(T value)
{
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A repeated key keeps its first position and takes its last value, as a map does that stores
// the members one after the other.
void keepLastOfRepeatedKeys(std::vector<Member>& members)
{
    const std::size_t n = members.size();
    std::vector<bool> dropped;
    auto drop = [&](std::size_t kept, std::size_t later) {
        if (dropped.empty()) {
            dropped.assign(n, false);
        }
        members[kept].value = std::move(members[later].value);
        dropped[later] = true;
    };
    constexpr std::size_t smallObject = 16;
    if (n <= smallObject) {
        for (std::size_t later = 1; later < n; ++later) {
            for (std::size_t kept = 0; kept < later; ++kept) {
                if (members[kept].key == members[later].key) {
                    drop(kept, later);
                    break;
                }
            }
        }
    } else {
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Stable, so each run of one key lists its occurrences in document order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return members[a].key < members[b].key; });
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i + 1;
            while (j < n && members[order[j]].key == members[order[i]].key) {
                drop(order[i], order[j]);
                ++j;
            }
            i = j;
        }
    }
    if (dropped.empty()) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!dropped[i]) {
            if (kept != i) {
                members[kept] = std::move(members[i]);
            }
            ++kept;
        }
    }
    members.resize(kept);
}

} // namespace

static_assert(std::is_nothrow_move_constructible_v<Value>, "trees move without copying when vectors grow");

Value::Value(Data data) : data_(std::move(data)) {}

Value Value::null()
{
    return {};
}

Value Value::boolean(bool value)
{
    return Value(Data(std::in_place_type<bool>, value));
}

Value Value::number(std::int32_t value)
{
    return Value(Data(Number{integerText(value)}));
}

Value Value::number(std::int64_t value)
{
    return Value(Data(Number{integerText(value)}));
}

Value Value::number(double value)
{
    if (!std::isfinite(value)) {
        throw JsonError("JSON has no number for " + core::text::doubleToText(value));
    }
    return Value(Data(Number{core::text::doubleToText(value)}));
}

Value Value::numberLiteral(std::string_view literal)
{
    if (!isJsonNumber(literal)) {
        throw JsonError("Not a JSON number literal: \"" + std::string(literal) + "\"");
    }
    return Value(Data(Number{std::string(literal)}));
}

Value Value::string(std::string text)
{
    return Value(Data(std::in_place_type<std::string>, std::move(text)));
}

Value Value::array()
{
    return Value(Data(std::in_place_type<std::vector<Value>>));
}

Value Value::array(std::vector<Value> elements)
{
    return Value(Data(std::in_place_type<std::vector<Value>>, std::move(elements)));
}

Value Value::object()
{
    return Value(Data(std::in_place_type<std::vector<Member>>));
}

Value Value::object(std::vector<Member> members)
{
    keepLastOfRepeatedKeys(members);
    return Value(Data(std::in_place_type<std::vector<Member>>, std::move(members)));
}

bool Value::asBool() const
{
    if (!isBool()) {
        wrongKind(*this, Kind::Bool);
    }
    return std::get<bool>(data_);
}

const std::string& Value::asString() const
{
    if (!isString()) {
        wrongKind(*this, Kind::String);
    }
    return std::get<std::string>(data_);
}

const std::string& Value::literal() const
{
    if (!isNumber()) {
        wrongKind(*this, Kind::Number);
    }
    return std::get<Number>(data_).literal;
}

const std::vector<Value>& Value::elements() const
{
    if (!isArray()) {
        wrongKind(*this, Kind::Array);
    }
    return std::get<std::vector<Value>>(data_);
}

std::vector<Value>& Value::elements()
{
    if (!isArray()) {
        wrongKind(*this, Kind::Array);
    }
    return std::get<std::vector<Value>>(data_);
}

const std::vector<Member>& Value::members() const
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    return std::get<std::vector<Member>>(data_);
}

std::vector<Member>& Value::members()
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    return std::get<std::vector<Member>>(data_);
}

const Value* Value::find(std::string_view key) const
{
    for (const Member& member : members()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

void Value::append(Value element)
{
    elements().push_back(std::move(element));
}

void Value::set(std::string key, Value value)
{
    std::vector<Member>& all = members();
    for (Member& member : all) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    all.push_back(Member{std::move(key), std::move(value)});
}

bool Value::remove(std::string_view key)
{
    std::vector<Member>& all = members();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Member& m) { return m.key == key; });
    if (found == all.end()) {
        return false;
    }
    all.erase(found);
    return true;
}

std::string Value::toText() const
{
    std::string out;
    appendValue(out, *this);
    return out;
}

std::string Value::summary() const
{
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return asBool() ? "true" : "false";
    case Kind::Number:
        return literal();
    case Kind::String: {
        // Long texts are cut on a character boundary; a summary only has to be recognisable.
        constexpr std::size_t limit = 40;
        const std::string& text = asString();
        std::string_view shown = text;
        if (shown.size() > limit) {
            std::size_t cut = limit;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            shown = shown.substr(0, cut);
        }
        std::string out;
        appendQuoted(out, shown);
        if (shown.size() < text.size()) {
            out += "…";
        }
        return out;
    }
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return {};
}

} // namespace core::json
