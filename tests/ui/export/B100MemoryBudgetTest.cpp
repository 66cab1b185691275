/*
 * Checks the export memory budget against worked figures: a twelfth of physical memory, capped,
 * then lowered by a fixed reserve and the bytes already held. The table takes both sides of the
 * cap and the inputs that end at zero.
 */
#include "ui/export/B100Platform.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ui {
namespace {

constexpr std::uint64_t kGiB = 1024ULL * 1024 * 1024;
constexpr std::int64_t kMiB = 1024 * 1024;

TEST(B100MemoryBudget, ATwelfthOfMemoryUpToTheCapLessTheReserveAndWhatIsHeld)
{
    // The cap is reached at 4.5 GiB: 4,831,838,208 / 12 is exactly 384 MiB, less 48 gives 336. One
    // byte less rounds down to 402,653,183.
    const struct {
        std::uint64_t physical;
        std::int64_t held;
        std::int64_t budget;
    } cases[] = {
        { 3 * kGiB, 0, 268'435'456 - 48 * kMiB },
        { 4 * kGiB, 0, 357'913'941 - 48 * kMiB },
        { 4'831'838'207, 0, 402'653'183 - 48 * kMiB },
        { 4'831'838'208, 0, 336 * kMiB },
        { 64 * kGiB, 10 * kMiB, 326 * kMiB },
        // Held bytes and the reserve beyond the base give nothing, never a negative budget.
        { 64 * kGiB, 337 * kMiB, 0 },
        { 512 * 1024 * 1024, 0, 0 },
        { 0, 0, 0 },
        { 64 * kGiB, -1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.physical << " held " << c.held);
        EXPECT_EQ(b100MemoryBudget(c.physical, c.held), c.budget);
    }
}

} // namespace
} // namespace ui
