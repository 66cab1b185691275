#include "ui/export/B100Platform.h"

#include <algorithm>

namespace ui {

namespace {

constexpr std::uint64_t kLargeMachineBytes = 4'831'838'208; // 4.5 GiB
constexpr std::int64_t kLargeMachineCap = 402'653'184; // 384 MiB
constexpr std::int64_t kReserveBytes = 50'331'648; // 48 MiB

} // namespace

std::int64_t b100MemoryBudget(std::uint64_t physicalBytes, std::int64_t heldBytes)
{
    const std::int64_t cap
        = physicalBytes >= kLargeMachineBytes ? kLargeMachineCap : static_cast<std::int64_t>(physicalBytes / 12);
    // Held bytes come from image sizes; a caller's overflowing sum must not turn into a large budget.
    if (heldBytes < 0 || heldBytes > cap) {
        return 0;
    }
    return std::max<std::int64_t>(0, cap - heldBytes - kReserveBytes);
}

} // namespace ui
