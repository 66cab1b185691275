#pragma once

#include "core/json/Decoding.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core::json {

class DirectReader;

/// One value of a document read straight from the parser, once and in document order, by a
/// record reader that knows the document's shape: no tree is built. Scalars are read as strictly
/// as `read<T>` reads them from a tree. Whatever the reader leaves unread is still checked.
///
/// Any fault, of the document or of its shape, throws DirectReadFailed; `readDirect` then reads
/// the document again as a tree, whose decoder gives the result or the failure that callers see.
/// So a direct reader only has to agree with its record's tree decoder on documents that the
/// decoder accepts.
class Cursor {
public:
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    [[nodiscard]] Kind kind();
    [[nodiscard]] bool isNull() { return kind() == Kind::Null; }

    /// The value as T, strictly; a null or another kind fails.
    template <Scalar T> [[nodiscard]] T read();

    /// A string's characters, valid until the next value is read.
    [[nodiscard]] std::string_view text();

    /// Calls `onMember(std::string_view key, Cursor& value)` for each member of an object, in
    /// order; a repeated key comes again, and its last value is the one that stands.
    template <class F> void members(F&& onMember)
    {
        forEachMember(
            [](void* context, std::string_view key, Cursor& value) { (*static_cast<F*>(context))(key, value); },
            &onMember);
    }

    /// Calls `onElement(Cursor& value)` for each element of an array, in order.
    template <class F> void elements(F&& onElement)
    {
        forEachElement([](void* context, Cursor& value) { (*static_cast<F*>(context))(value); }, &onElement);
    }

private:
    friend class DirectReader;
    Cursor(DirectReader& reader, void* value, std::size_t depth)
        : reader_(reader)
        , value_(value)
        , depth_(depth)
    {
    }

    void forEachMember(void (*call)(void*, std::string_view, Cursor&), void* context);
    void forEachElement(void (*call)(void*, Cursor&), void* context);

    DirectReader& reader_;
    void* value_;
    std::size_t depth_;
    bool read_ = false;
};

extern template bool Cursor::read<bool>();
extern template std::int32_t Cursor::read<std::int32_t>();
extern template std::int64_t Cursor::read<std::int64_t>();
extern template double Cursor::read<double>();
extern template float Cursor::read<float>();
extern template std::string Cursor::read<std::string>();

/// Thrown inside a direct read for anything it does not take; never leaves `readDirect`.
struct DirectReadFailed { };

namespace detail {
/// Reads `utf8` through `read`; false when the read failed.
bool readDirect(std::string_view utf8, void (*read)(void*, Cursor&), void* context);
} // namespace detail

/// A record's two readers as one callable: straight from the parser, and from a tree. Decoding a
/// document with it (core::json::decode) reads it directly.
template <class T> struct DirectCodec {
    T (*read)(Cursor&);
    T (*decode)(const Value&);

    T operator()(Cursor& in) const { return read(in); }
    T operator()(const Value& tree) const { return decode(tree); }
};

/// The record of `utf8` read straight from the parser by `read` (a function of Cursor&); when that
/// fails, the document is parsed as a tree and decoded by `decode` (a function of const Value&),
/// whose result or failure stands. Both must describe the same record.
template <class R, class D> [[nodiscard]] auto readDirect(std::string_view utf8, R&& read, D&& decode)
{
    using T = std::decay_t<std::invoke_result_t<D&, const Value&>>;
    std::optional<T> result;
    auto run = [&](Cursor& root) { result.emplace(read(root)); };
    if (detail::readDirect(
            utf8, [](void* context, Cursor& root) { (*static_cast<decltype(run)*>(context))(root); }, &run)) {
        return std::move(*result);
    }
    return decode(parse(utf8));
}

} // namespace core::json
