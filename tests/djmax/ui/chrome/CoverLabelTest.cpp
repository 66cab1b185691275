#include "djmax/ui/chrome/CoverLabel.h"
#include "games/GameRegistry.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(CoverLabelTest, NamesRegisteredGamesAndNothingElse)
{
    const games::GameRegistry registry(
        { games::GameDefinition("djmax", "DJMAX", true), games::GameDefinition("osu", "osu!", false) });
    EXPECT_EQ(coverLabel(registry, "djmax"), "DJMAX");
    EXPECT_EQ(coverLabel(registry, "osu"), "osu!");
    // Asked while the cover draws: an unknown id shows nothing rather than failing the frame.
    EXPECT_EQ(coverLabel(registry, "maimai"), "");
    EXPECT_EQ(coverLabel(registry, ""), "");
}

} // namespace
} // namespace djmax::ui
