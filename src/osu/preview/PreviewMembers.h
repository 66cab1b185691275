#pragma once

#include "osu/online/OfficialMapping.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace core::json {
class Value;
}

namespace osu::preview {

// The page's messages are read with the official API's member readers (osu::online); only a
// flag that may be absent, told apart from false, is the preview's own.
using online::memberArray;
using online::memberDouble;
using online::memberLong;
using online::memberString;

/// A primitive member whose text is "true" or "false" in any letter case; none for anything else
/// (an object or array included), so that an absent setting keeps the current one. Never throws.
[[nodiscard]] std::optional<bool> memberBoolean(const core::json::Value& object, std::string_view key);

/// A 64-bit number taken as a 32-bit one: its low 32 bits, as the page's integers are read.
[[nodiscard]] constexpr std::int32_t low32(std::int64_t value) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace osu::preview
