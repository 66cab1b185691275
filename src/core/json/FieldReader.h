#pragma once

#include "core/json/Cursor.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace core::json {

/// Reads one object's members straight into a record's fields, in one pass over the document: the
/// direct counterpart of ObjectReader, with the same rules (unknown keys ignored, `required`
/// neither missing nor null, `optional` keeping the field's value when missing and refusing null,
/// `nullable` empty when missing or null). Nested values are read by functions of Cursor&.
///
///     Pattern readPattern(Cursor& in) {
///         Pattern p;
///         FieldReader(in).required("level", p.level).nullable("floor", p.floor).read();
///         return p;
///     }
class FieldReader {
public:
    explicit FieldReader(Cursor& object)
        : object_(object)
    {
    }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    template <Scalar T> FieldReader& required(std::string_view key, T& field)
    {
        return add(key, &field, Rule::Required, &readScalar<T>, nullptr);
    }

    /// `field` keeps the value it holds when the key is missing.
    template <Scalar T> FieldReader& optional(std::string_view key, T& field)
    {
        return add(key, &field, Rule::Optional, &readScalar<T>, nullptr);
    }

    template <Scalar T> FieldReader& nullable(std::string_view key, std::optional<T>& field)
    {
        return add(key, &field, Rule::Nullable, &readOptionalScalar<T>, nullptr);
    }

    /// A nested value read by `read`.
    template <class T> FieldReader& required(std::string_view key, T& field, T (*reader)(Cursor&))
    {
        return add(key, &field, Rule::Required, &readNested<T>, reinterpret_cast<AnyFunction>(reader));
    }

    /// `field` keeps the value it holds when the key is missing.
    template <class T> FieldReader& optional(std::string_view key, T& field, T (*reader)(Cursor&))
    {
        return add(key, &field, Rule::Optional, &readNested<T>, reinterpret_cast<AnyFunction>(reader));
    }

    template <class T> FieldReader& nullable(std::string_view key, std::optional<T>& field, T (*reader)(Cursor&))
    {
        return add(key, &field, Rule::Nullable, &readOptionalNested<T>, reinterpret_cast<AnyFunction>(reader));
    }

    /// Reads the object; throws DirectReadFailed for a missing required key or a value it refuses.
    void read();

private:
    using AnyFunction = void (*)();
    enum class Rule { Required, Optional, Nullable };

    struct Slot {
        std::string_view key;
        void* field;
        Rule rule;
        void (*reader)(Cursor&, void*, AnyFunction);
        AnyFunction nested;
        bool seen;
    };

    FieldReader& add(
        std::string_view key, void* field, Rule rule, void (*reader)(Cursor&, void*, AnyFunction), AnyFunction nested)
    {
        if (count_ == kMaxFields) {
            throw DirectReadFailed {};
        }
        // Field by field: a slot built aside and copied in stalls on the copy.
        Slot& slot = slots_[count_++];
        slot.key = key;
        slot.field = field;
        slot.rule = rule;
        slot.reader = reader;
        slot.nested = nested;
        slot.seen = false;
        return *this;
    }

    template <Scalar T> static void readScalar(Cursor& in, void* field, AnyFunction)
    {
        *static_cast<T*>(field) = in.read<T>();
    }

    template <Scalar T> static void readOptionalScalar(Cursor& in, void* field, AnyFunction)
    {
        auto& target = *static_cast<std::optional<T>*>(field);
        if (in.isNull()) {
            target.reset();
        } else {
            target = in.read<T>();
        }
    }

    template <class T> static void readNested(Cursor& in, void* field, AnyFunction reader)
    {
        *static_cast<T*>(field) = reinterpret_cast<T (*)(Cursor&)>(reader)(in);
    }

    template <class T> static void readOptionalNested(Cursor& in, void* field, AnyFunction reader)
    {
        auto& target = *static_cast<std::optional<T>*>(field);
        if (in.isNull()) {
            target.reset();
        } else {
            target.emplace(reinterpret_cast<T (*)(Cursor&)>(reader)(in));
        }
    }

    static constexpr std::size_t kMaxFields = 16;

    Cursor& object_;
    // Filled up to count_ by add; left uninitialised beyond, as a record reads thousands of times.
    std::array<Slot, kMaxFields> slots_;
    std::size_t count_ = 0;
    // Documents mostly hold the fields in the order the record declares them.
    std::size_t expected_ = 0;
};

/// An array read element by element with `read`.
template <class T> [[nodiscard]] std::vector<T> readList(Cursor& array, T (*read)(Cursor&))
{
    std::vector<T> list;
    array.elements([&](Cursor& element) { list.push_back(read(element)); });
    return list;
}

/// A scalar value as T; for lists and maps of scalars.
template <Scalar T> [[nodiscard]] T readScalar(Cursor& value)
{
    return value.read<T>();
}

} // namespace core::json
