#include "core/json/Value.h"

#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/NumberLiteral.h"
#include "core/text/DoubleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

namespace core::json {

namespace {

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

template <class T> std::string integerText(T value)
{
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Keys are mostly a few bytes long: up to 16 bytes they are hashed from two overlapping words,
// longer ones by the library's hash.
std::size_t keyHash(std::string_view key)
{
    const std::size_t n = key.size();
    if (n > 16) {
        return std::hash<std::string_view>()(key);
    }
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        std::memcpy(&head, key.data(), 8);
        std::memcpy(&tail, key.data() + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, key.data(), 4);
        std::memcpy(&last, key.data() + n - 4, 4);
        head = first;
        tail = last;
    } else if (n > 0) {
        head = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[n / 2]) << 8
            | static_cast<unsigned char>(key[n - 1]) << 16;
    }
    std::uint64_t hash = (head ^ n) * 0x9E3779B97F4A7C15 ^ tail * 0xC2B2AE3D27D4EB4F;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// A repeated key keeps its first position and takes its last value, as a map does that stores
// the members one after the other. Keys are found again through a small open-addressing table of
// member positions, so that objects of thousands of members cost one pass.
void keepLastOfRepeatedKeys(std::vector<Member>& members)
{
    const std::size_t n = members.size();
    if (n < 2) {
        return;
    }
    std::size_t capacity = 16;
    while (capacity < 2 * n) {
        capacity *= 2;
    }
    std::array<std::uint32_t, 64> onStack;
    std::vector<std::uint32_t> onHeap;
    std::uint32_t* slots = onStack.data();
    if (capacity > onStack.size()) {
        onHeap.resize(capacity);
        slots = onHeap.data();
    }
    std::fill_n(slots, capacity, 0);
    const std::size_t mask = capacity - 1;
    std::vector<bool> dropped;
    for (std::size_t later = 0; later < n; ++later) {
        const std::string& key = members[later].key;
        std::size_t slot = keyHash(key) & mask;
        // Slots hold a position plus one; zero is an empty slot.
        for (; slots[slot] != 0; slot = (slot + 1) & mask) {
            Member& kept = members[slots[slot] - 1];
            if (kept.key == key) {
                kept.value = std::move(members[later].value);
                if (dropped.empty()) {
                    dropped.assign(n, false);
                }
                dropped[later] = true;
                break;
            }
        }
        if (slots[slot] == 0) {
            slots[slot] = static_cast<std::uint32_t>(later + 1);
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

Value::Value(Data data)
    : data_(std::move(data))
{
}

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
    return Value(Data(Number { integerText(value) }));
}

Value Value::number(std::int64_t value)
{
    return Value(Data(Number { integerText(value) }));
}

Value Value::number(double value)
{
    if (!std::isfinite(value)) {
        throw JsonError("JSON has no number for " + core::text::doubleToText(value));
    }
    return Value(Data(Number { core::text::doubleToText(value) }));
}

Value Value::numberLiteral(std::string_view literal)
{
    if (!isJsonNumber(literal)) {
        throw JsonError("Not a JSON number literal: \"" + std::string(literal) + "\"");
    }
    return Value(Data(Number { std::string(literal) }));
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
    all.push_back(Member { std::move(key), std::move(value) });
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
