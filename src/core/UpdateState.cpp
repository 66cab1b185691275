#include "core/UpdateState.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"

namespace core {

std::int32_t UpdateState::hashCode() const
{
    const auto text = [](const std::optional<std::string>& value) {
        return value ? static_cast<std::uint32_t>(textHash(*value)) : 0u;
    };
    const auto bits = static_cast<std::uint64_t>(bytes);
    std::uint32_t hash = static_cast<std::uint32_t>(phase);
    hash = hash * 31u + (info ? static_cast<std::uint32_t>(info->hashCode()) : 0u);
    hash = hash * 31u + static_cast<std::uint32_t>(bits ^ (bits >> 32));
    hash = hash * 31u + text(error);
    hash = hash * 31u + (notify ? 1231u : 1237u);
    hash = hash * 31u + text(notice);
    hash = hash * 31u + static_cast<std::uint32_t>(textHash(preferredSource));
    hash = hash * 31u + (browserRelease ? static_cast<std::uint32_t>(browserRelease->hashCode()) : 0u);
    return static_cast<std::int32_t>(hash);
}

std::string UpdateState::toString() const
{
    return "UpdateState(phase=" + std::string(updatePhaseName(phase)) + ", info=" + (info ? info->toString() : "null")
        + ", bytes=" + decimalText(bytes) + ", error=" + error.value_or("null") + ", notify="
        + (notify ? "true" : "false") + ", notice=" + notice.value_or("null") + ", preferredSource=" + preferredSource
        + ", browserRelease=" + (browserRelease ? browserRelease->toString() : "null") + ")";
}

} // namespace core
