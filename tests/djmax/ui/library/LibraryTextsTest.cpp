#include "djmax/ui/library/LibraryTexts.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(LibraryTexts, ALevelChipIsNamedWithItsLevel)
{
    const LibraryTexts texts;
    EXPECT_EQ(texts.gameLevel(1), QStringLiteral("游戏等级 1"));
    EXPECT_EQ(texts.gameLevel(15), QStringLiteral("游戏等级 15"));
}

} // namespace
} // namespace djmax::ui
