#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// An owned run of bytes: file contents, digests, encoded images.
using Bytes = std::vector<std::uint8_t>;

/// A borrowed run of bytes; every byte-taking helper of the core accepts one.
using ByteView = std::span<const std::uint8_t>;

/// The bytes of a text (its UTF-8 code units), borrowed.
[[nodiscard]] inline ByteView bytesOf(std::string_view text)
{
    return { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() };
}

/// The bytes as text, unchanged (callers decide whether they are UTF-8).
[[nodiscard]] inline std::string textOf(ByteView bytes)
{
    return { reinterpret_cast<const char*>(bytes.data()), bytes.size() };
}

} // namespace core
