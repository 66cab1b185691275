/*
 * Runs each difficulty code through both colour functions and checks that the dark theme gives the
 * same colour by either route, while the light theme has its own.
 */
#include "djmax/ui/widgets/DifficultyColors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace djmax::ui {
namespace {

struct DifficultyCase {
    const char* code;
    std::uint32_t dark;
    std::uint32_t light;

    // GoogleTest finds this friend by argument-dependent lookup and prints the code instead of the
    // struct's bytes.
    friend void PrintTo(const DifficultyCase& c, std::ostream* out) { *out << "\"" << c.code << "\""; }
};

class DifficultyColours : public ::testing::TestWithParam<DifficultyCase> { };

TEST_P(DifficultyColours, FollowTheCodeAndTheme)
{
    const DifficultyCase& c = GetParam();
    EXPECT_EQ(difficultyColorDark(c.code), motion::Color::rgb(c.dark));
    EXPECT_EQ(difficultyColor(c.code, true), motion::Color::rgb(c.dark));
    EXPECT_EQ(difficultyColor(c.code, false), motion::Color::rgb(c.light));
}

// The empty code and the lower-case "nm" expect the SC pair: matching is case-sensitive, and SC's
// colours serve as the fallback.
INSTANTIATE_TEST_SUITE_P(Codes, DifficultyColours,
    ::testing::Values(DifficultyCase { "NM", 0xFFCA46, 0x856405 }, DifficultyCase { "HD", 0xFF914B, 0xAC4A16 },
        DifficultyCase { "MX", 0xFF7278, 0xB53644 }, DifficultyCase { "SC", 0xCC9EFF, 0x713CB1 },
        DifficultyCase { "", 0xCC9EFF, 0x713CB1 }, DifficultyCase { "nm", 0xCC9EFF, 0x713CB1 }));

} // namespace
} // namespace djmax::ui
