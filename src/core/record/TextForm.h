/*
 * Assembles a record's text in one string: the constructor opens it, chained field() calls add to
 * it in call order, and str() closes it and hands it over. The append overloads do the value
 * formatting by type, and those for optionals, lists and maps call append again for their
 * contents, so nested types work to any depth. A new value type needs an append overload or a
 * toString() method.
 */
#pragma once

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Builds the text form of a value record: Name(field=value, field=value), with "null" for
/// absent fields, lists in square brackets and maps as {key=value, ...}.
class TextForm {
public:
    explicit TextForm(std::string_view recordName);

    template <class T> TextForm& field(std::string_view name, const T& value)
    {
        // For fields a=1 and b=2 this gives "a=1" and then ", b=2", as first_ is true only before
        // the first field.
        text_ += first_ ? "" : ", ";
        first_ = false;
        text_ += name;
        text_ += '=';
        append(text_, value);
        return *this;
    }

    /// The finished text; the form is spent afterwards.
    [[nodiscard]] std::string str();

    static void append(std::string& out, std::int32_t value);
    static void append(std::string& out, std::int64_t value);
    static void append(std::string& out, double value);
    static void append(std::string& out, bool value);
    static void append(std::string& out, std::string_view value);
    static void append(std::string& out, const std::string& value) { append(out, std::string_view(value)); }

    template <class T>
    requires requires(const T& record) { record.toString(); }
    // Chosen only for types that have toString(), so a record inside a record prints in its own
    // form.
    static void append(std::string& out, const T& record) { out += record.toString(); }

    template <class T> static void append(std::string& out, const std::optional<T>& value)
    {
        if (value) {
            append(out, *value);
        } else {
            out += "null";
        }
    }

    template <class T> static void append(std::string& out, const std::vector<T>& values)
    {
        out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            out += i == 0 ? "" : ", ";
            append(out, values[i]);
        }
        out += ']';
    }

    template <class K, class V> static void append(std::string& out, const OrderedMap<K, V>& map)
    {
        out += '{';
        // A flag of its own, because first_ tracks the fields of the record around this map.
        bool first = true;
        for (const auto& [key, value] : map) {
            out += first ? "" : ", ";
            first = false;
            append(out, key);
            out += '=';
            append(out, value);
        }
        out += '}';
    }

private:
    std::string text_;
    bool first_ = true;
};

} // namespace core
