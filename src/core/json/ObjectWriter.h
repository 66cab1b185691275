#pragma once

#include "core/json/JsonText.h"
#include "core/json/MemberKey.h"
#include "core/json/ValueWriter.h"
#include "core/json/WriteMode.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace core::json {

/// Writes the members of one JSON object, in the order they are written: the other half of a
/// record codec.
///
///     void encodeSong(ObjectWriter& w, const Song& s) {
///         w.field("title", s.title);
///         w.field("floor", s.floor);                    // std::optional: null is left out
///         w.fieldUnlessDefault("newTab", s.newTab, false);
///         w.list("charts", s.charts, encodeChart);
///     }
///
/// In WriteMode::OmitDefaults a null field, and a field given with its default that holds it,
/// are left out; in WriteMode::WriteDefaults every field is written, null as JSON null.
/// Keys are not checked for repeats: each field is written once by its codec.
class ObjectWriter {
public:
    /// Members go at the end of `out`, inside braces that the caller writes.
    ObjectWriter(std::string& out, WriteMode mode)
        : out_(&out)
        , mode_(mode)
    {
    }

    [[nodiscard]] WriteMode mode() const { return mode_; }

    /// Starts the member `key`; the returned writer must write its value exactly once.
    [[nodiscard]] ValueWriter member(MemberKey key)
    {
        if (key.plain()) {
            appendPlainKey(key.text());
        } else {
            appendMemberKey(*out_, key.text(), first_);
        }
        first_ = false;
        return ValueWriter(*out_, mode_);
    }

    void field(MemberKey key, bool value) { member(key).value(value); }
    void field(MemberKey key, std::int32_t value) { member(key).value(value); }
    void field(MemberKey key, std::int64_t value) { member(key).value(value); }
    void field(MemberKey key, double value) { member(key).value(value); }
    void field(MemberKey key, float value) { member(key).value(value); }
    void field(MemberKey key, std::string_view text) { member(key).value(text); }
    void field(MemberKey key, const char* text) { member(key).value(text); }
    void field(MemberKey key, const std::string& text) { member(key).value(text); }
    void field(MemberKey key, const Value& tree) { member(key).value(tree); }
    template <class T> void field(MemberKey key, const std::optional<T>& value)
    {
        if (value) {
            field(key, *value);
        } else {
            null(key);
        }
    }

    /// A null field: left out in OmitDefaults, JSON null in WriteDefaults.
    void null(MemberKey key);

    /// Whether a field holding `value`, whose default is `fallback`, is written in this mode.
    template <class T, class D> [[nodiscard]] bool shouldWrite(const T& value, const D& fallback) const
    {
        return mode_ == WriteMode::WriteDefaults || !(value == fallback);
    }

    template <class T, class D> void fieldUnlessDefault(MemberKey key, const T& value, const D& fallback)
    {
        if (shouldWrite(value, fallback)) {
            field(key, value);
        }
    }

    /// A nested record written by `encode(ObjectWriter&, const T&)`.
    template <class T, class F> void record(MemberKey key, const T& value, F&& encode)
    {
        member(key).record(value, encode);
    }

    template <class T, class F> void record(MemberKey key, const std::optional<T>& value, F&& encode)
    {
        if (value) {
            record(key, *value, encode);
        } else {
            null(key);
        }
    }

    /// A nested object whose members `fill(ObjectWriter&)` writes.
    template <class F> void object(MemberKey key, F&& fill) { member(key).object(fill); }

    template <class Range> void list(MemberKey key, const Range& items) { member(key).list(items); }

    template <class Range, class F> void list(MemberKey key, const Range& items, F&& encode)
    {
        member(key).list(items, encode);
    }

    template <class Range> void map(MemberKey key, const Range& pairs) { member(key).map(pairs); }

    template <class Range, class F> void map(MemberKey key, const Range& pairs, F&& encode)
    {
        member(key).map(pairs, encode);
    }

    /// The (key, value) pairs of `pairs` as members of this object.
    template <class Range> void entries(const Range& pairs)
    {
        for (const auto& [key, value] : pairs) {
            entryMember(key).value(value);
        }
    }

    template <class Range, class F> void entries(const Range& pairs, F&& encode)
    {
        for (const auto& [key, value] : pairs) {
            entryMember(key).encoded(value, encode);
        }
    }

private:
    // A literal key is written with its comma, quotes and colon in one copy, its length known where
    // the codec names it: records write their keys by the hundred thousand.
    void appendPlainKey(std::string_view key)
    {
        constexpr std::size_t kFramed = 64;
        if (key.size() + 4 > kFramed) {
            appendMemberKey(*out_, key, first_);
            return;
        }
        char framed[kFramed];
        framed[0] = ',';
        framed[1] = '"';
        std::memcpy(framed + 2, key.data(), key.size());
        framed[key.size() + 2] = '"';
        framed[key.size() + 3] = ':';
        const std::size_t skipped = first_ ? 1 : 0;
        out_->append(framed + skipped, key.size() + 4 - skipped);
    }

    template <class K> ValueWriter entryMember(const K& key)
    {
        if constexpr (std::is_integral_v<K>) {
            char digits[24];
            return member(std::string_view(
                digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, key).ptr - digits)));
        } else {
            return member(std::string_view(key));
        }
    }

    std::string* out_;
    WriteMode mode_;
    bool first_ = true;
};

template <class T> void ValueWriter::value(const std::optional<T>& item)
{
    if (item) {
        value(*item);
    } else {
        null();
    }
}

template <class F> void ValueWriter::object(F&& fill)
{
    *out_ += '{';
    ObjectWriter members(*out_, mode_);
    fill(members);
    *out_ += '}';
}

template <class T, class F> void ValueWriter::record(const T& item, F&& encode)
{
    object([&](ObjectWriter& members) { encode(members, item); });
}

template <class T, class F> void ValueWriter::encoded(const T& item, F&& encode)
{
    if constexpr (std::is_invocable_v<F&, ObjectWriter&, const T&>) {
        record(item, encode);
    } else {
        static_assert(std::is_invocable_v<F&, ValueWriter&, const T&>,
            "an encoder takes (ObjectWriter&, const T&) or (ValueWriter&, const T&)");
        encode(*this, item);
    }
}

template <class Range> void ValueWriter::list(const Range& items)
{
    *out_ += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            *out_ += ',';
        }
        first = false;
        value(item);
    }
    *out_ += ']';
}

template <class Range, class F> void ValueWriter::list(const Range& items, F&& encode)
{
    *out_ += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            *out_ += ',';
        }
        first = false;
        encoded(item, encode);
    }
    *out_ += ']';
}

template <class Range> void ValueWriter::map(const Range& pairs)
{
    object([&](ObjectWriter& members) { members.entries(pairs); });
}

template <class Range, class F> void ValueWriter::map(const Range& pairs, F&& encode)
{
    object([&](ObjectWriter& members) { members.entries(pairs, encode); });
}

} // namespace core::json
