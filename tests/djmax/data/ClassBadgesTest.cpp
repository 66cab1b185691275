/*
 * Checks how a DJ CLASS text selects its badge image and how a difficulty code selects its four
 * star images. An unknown class gives no badge, while an unknown difficulty falls back to the NM
 * stars.
 */
#include "djmax/data/ClassBadges.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

TEST(ClassBadge, FollowsFamilyAndStage)
{
    // The family is lower-cased and loses its blanks, and the Roman numeral becomes a digit: "pro
    // dj ii" gives `class_prodj_2`. Classes without a numeral use stage 1.
    const std::pair<const char*, const char*> cases[] = {
        { "STREET DJ I", "class_streetdj_1" },
        { "STREET DJ IV", "class_streetdj_4" },
        { "pro dj ii", "class_prodj_2" },
        { "TREND SETTER III", "class_trendsetter_3" },
        { "BEAT MAESTRO IV", "class_beatmaestro_4" },
        { "TRAINEE I", "class_trainee_1" },
        { "BEGINNER", "class_beginner_1" },
        { "THE LORD OF DJMAX", "class_lord_1" },
    };
    for (const auto& [text, badge] : cases) {
        const std::optional<DrawableResource> found = classBadge(text);
        // Asserted, not expected, because the next lines dereference the optional.
        ASSERT_TRUE(found.has_value()) << text;
        EXPECT_EQ(found->name, badge) << text;
        EXPECT_EQ(found->extension, ".png");
    }
}

TEST(ClassBadge, IsAbsentForUnknownClasses)
{
    EXPECT_FALSE(classBadge("NOBODY II").has_value());
    EXPECT_FALSE(classBadge("").has_value());
    // BEGINNER has no stages, so adding a numeral makes it an unknown class.
    EXPECT_FALSE(classBadge("BEGINNER I").has_value());
}

TEST(StarIcons, ScHasItsOwnSetEverythingElseTheNmSet)
{
    const auto names = [](std::string_view code) {
        std::string joined;
        for (const DrawableResource& star : starIcons(code)) {
            joined += std::string(star.name) + ' ';
        }
        return joined;
    };
    EXPECT_EQ(names("SC"), "star_sc_0 star_sc_1 star_sc_2 star_sc_3 ");
    // The code is matched exactly: neither lower case nor a leading blank selects the SC set.
    for (const char* code : { "sc", "MX", "NM", "", " SC" }) {
        EXPECT_EQ(names(code), "star_nm_0 star_nm_1 star_nm_2 star_nm_3 ") << code;
    }
}

} // namespace
} // namespace djmax
