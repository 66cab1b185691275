#pragma once

#include "core/json/WriteMode.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace core::json {

class ObjectWriter;
class Value;

/// Writes exactly one JSON value, compact, at the end of a text.
///
/// Element and entry encoders of lists and maps are either record encoders,
/// `void(ObjectWriter&, const T&)`, which write the element as an object, or value encoders,
/// `void(ValueWriter&, const T&)`, which write it any other way (a list, a map, a scalar).
class ValueWriter {
public:
    ValueWriter(std::string& out, WriteMode mode)
        : out_(&out)
        , mode_(mode)
    {
    }

    [[nodiscard]] WriteMode mode() const { return mode_; }

    void null();
    void value(bool flag);
    void value(std::int32_t number);
    void value(std::int64_t number);
    /// NaN and infinities throw JsonError: JSON has no such numbers.
    void value(double number);
    void value(float number);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    /// A tree, written as it is.
    void value(const Value& tree);
    /// None writes JSON null.
    template <class T> void value(const std::optional<T>& item);

    /// An object whose members `fill` writes through the ObjectWriter it is given.
    template <class F> void object(F&& fill);
    /// A record written by `encode(ObjectWriter&, const T&)`.
    template <class T, class F> void record(const T& item, F&& encode);
    /// Any value written by a record or value encoder (see the class comment).
    template <class T, class F> void encoded(const T& item, F&& encode);

    /// An array of scalars.
    template <class Range> void list(const Range& items);
    /// An array whose elements `encode` writes.
    template <class Range, class F> void list(const Range& items, F&& encode);

    /// An object of the (key, value) pairs of `pairs`, in their order; keys are texts or
    /// integers (written in decimal), values scalars.
    template <class Range> void map(const Range& pairs);
    /// As map, with values written by `encode`.
    template <class Range, class F> void map(const Range& pairs, F&& encode);

private:
    std::string* out_;
    WriteMode mode_;
};

} // namespace core::json

// The member templates need ObjectWriter complete; they are defined at the end of its header.
#include "core/json/ObjectWriter.h"
