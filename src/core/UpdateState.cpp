#include "core/UpdateState.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"
#include "core/record/HashCode.h"

namespace core {

std::int32_t UpdateState::hashCode() const
{
    const auto text = [](const std::optional<std::string>& value) { return value ? textHash(*value) : 0; };
    return HashCode()
        .add(static_cast<std::int32_t>(phase))
        .add(info)
        .add(bytes)
        .add(text(error))
        .add(notify)
        .add(text(notice))
        .add(textHash(preferredSource))
        .add(browserRelease)
        .value();
}

std::string UpdateState::toString() const
{
    return "UpdateState(phase=" + std::string(updatePhaseName(phase)) + ", info=" + (info ? info->toString() : "null")
        + ", bytes=" + decimalText(bytes) + ", error=" + error.value_or("null") + ", notify="
        + (notify ? "true" : "false") + ", notice=" + notice.value_or("null") + ", preferredSource=" + preferredSource
        + ", browserRelease=" + (browserRelease ? browserRelease->toString() : "null") + ")";
}

} // namespace core
