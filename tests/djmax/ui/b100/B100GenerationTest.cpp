#include "djmax/ui/b100/B100Generation.h"

#include "core/async/Cancelled.h"
#include "djmax/ui/b100/B100Input.h"
#include "djmax/ui/b100/B100Layout.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

TEST(B100Generation, WidthIsTheFirstCandidateThatFitsTheBudget)
{
    const B100Layout classic(70, 30, false);
    const B100Layout compact(70, 30, true);
    const struct {
        B100Quality quality;
        const B100Layout* layout;
        std::int64_t budget;
        std::int32_t width;
    } cases[] = {
        { B100Quality::Original, &classic, 200 * kMiB, 4088 },
        { B100Quality::Original, &classic, 40 * kMiB, 2044 },
        { B100Quality::Original, &compact, 200 * kMiB, 3808 },
        { B100Quality::Standard, &classic, 200 * kMiB, 1440 },
        { B100Quality::Standard, &compact, 200 * kMiB, 1341 },
        { B100Quality::Small, &classic, 40 * kMiB, 1080 },
        { B100Quality::Small, &compact, 40 * kMiB, 1006 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << b100QualityName(c.quality) << " at " << c.budget);
        EXPECT_EQ(chooseB100Width(c.quality, *c.layout, 100, c.budget), c.width);
    }
    // Nothing fits: the budget failure, and Standard never falls back to Small.
    EXPECT_THROW((void)chooseB100Width(B100Quality::Original, classic, 100, 20 * kMiB), B100BudgetException);
    EXPECT_THROW((void)chooseB100Width(B100Quality::Standard, compact, 100, 20 * kMiB), B100BudgetException);
    EXPECT_EQ(b100JacketPixels(4088, classic), 256);
    EXPECT_EQ(b100JacketPixels(2044, classic), 128);
    EXPECT_EQ(b100JacketPixels(1440, classic), 91);
}

TEST(B100Generation, EachSongCountsOnceBasicFirst)
{
    B100Input input;
    for (const auto& [title, pattern] : { std::pair { 7, "HD" }, { 3, "MX" }, { 7, "MX" } }) {
        B100Entry entry;
        entry.record.title = title;
        entry.record.pattern = pattern;
        input.basic.push_back(entry);
    }
    B100Entry fresh;
    fresh.record.title = 3;
    input.fresh.push_back(fresh);
    fresh.record.title = 9;
    input.fresh.push_back(fresh);
    const std::vector<const B100Entry*> songs = b100DistinctSongs(input);
    ASSERT_EQ(songs.size(), 3U);
    EXPECT_EQ(songs[0], &input.basic[0]);
    EXPECT_EQ(songs[1], &input.basic[1]);
    EXPECT_EQ(songs[2], &input.fresh[1]);
}

TEST(B100Generation, FailuresMapToTheirTexts)
{
    const auto text = [](auto failure) { return b100GenerationFailure(std::make_exception_ptr(failure)); };
    EXPECT_EQ(text(core::TimeoutCancelled(90'000)), "生成超时，请检查网络后重试");
    EXPECT_EQ(text(core::Cancelled()), std::nullopt);
    EXPECT_EQ(text(B100BudgetException()), "当前可用内存预算不足，可稍后重试或选择较小图片");
    EXPECT_EQ(text(std::bad_alloc()), "图片分配内存失败，可选择较小图片后重试");
    EXPECT_EQ(text(core::InvalidState()), "生成失败，请稍后重试");
}

} // namespace
} // namespace djmax::ui
