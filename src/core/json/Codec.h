#pragma once

#include "core/json/Cursor.h"
#include "core/json/Decoding.h"
#include "core/json/EncodeBuffer.h"
#include "core/json/ObjectWriter.h"
#include "core/json/Parser.h"
#include "core/json/ValueWriter.h"
#include "core/json/WriteMode.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace core::json {

// Whole documents. A record's codec is a pair of functions, `T decodeT(const Value&)` and
// `void encodeT(ObjectWriter&, const T&)`; these run them on text. Encoding into a tree is
// parse(encode(...)): numbers keep the literals the writer chose.

/// `value` as compact JSON text, written by a record or value encoder (see ValueWriter).
template <class T, class F>
[[nodiscard]] std::string encode(const T& value, F&& encoder, WriteMode mode = WriteMode::OmitDefaults)
{
    EncodeBuffer out;
    ValueWriter(out.text(), mode).encoded(value, encoder);
    return out.take();
}

/// A list as a JSON array, each element written by `encoder`.
template <class Range, class F>
[[nodiscard]] std::string encodeList(const Range& items, F&& encoder, WriteMode mode = WriteMode::OmitDefaults)
{
    EncodeBuffer out;
    ValueWriter(out.text(), mode).list(items, encoder);
    return out.take();
}

/// A document parsed from UTF-8 and read by `decoder`, a function of `const Value&`; a decoder
/// that also reads from a Cursor (DirectCodec) reads it without a tree.
template <class F> [[nodiscard]] auto decode(std::string_view utf8, F&& decoder)
{
    if constexpr (std::is_invocable_v<F&, Cursor&>) {
        return readDirect(utf8, decoder, decoder);
    } else {
        const Value tree = parse(utf8);
        return decoder(tree);
    }
}

/// A JSON array document read element by element with `decoder`.
template <class F> [[nodiscard]] auto decodeList(std::string_view utf8, F&& decoder)
{
    return readList(parse(utf8), decoder);
}

} // namespace core::json
