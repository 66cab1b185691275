/*
 * Picks pictures for a DJ CLASS text and for a chart's difficulty from tables fixed at compile
 * time. A class text is parsed first, then answered either by one of two single badges or by the
 * ladder table, with the family choosing the row and the stage the column. Star sets depend on the
 * difficulty code alone; the caller picks the star for the level.
 */
#include "djmax/data/ClassBadges.h"

#include "core/Failure.h"
#include "djmax/domain/ClassRank.h"

namespace djmax {

namespace {

using Badges = std::array<DrawableResource, 4>;

// In the order of CLASS_LADDER.
constexpr std::array<Badges, CLASS_LADDER.size()> kLadderBadges { {
    { drawables::class_trainee_1, drawables::class_trainee_2, drawables::class_trainee_3, drawables::class_trainee_4 },
    { drawables::class_amateur_1, drawables::class_amateur_2, drawables::class_amateur_3, drawables::class_amateur_4 },
    { drawables::class_rookie_1, drawables::class_rookie_2, drawables::class_rookie_3, drawables::class_rookie_4 },
    { drawables::class_streetdj_1, drawables::class_streetdj_2, drawables::class_streetdj_3,
        drawables::class_streetdj_4 },
    { drawables::class_middleman_1, drawables::class_middleman_2, drawables::class_middleman_3,
        drawables::class_middleman_4 },
    { drawables::class_prodj_1, drawables::class_prodj_2, drawables::class_prodj_3, drawables::class_prodj_4 },
    { drawables::class_highclass_1, drawables::class_highclass_2, drawables::class_highclass_3,
        drawables::class_highclass_4 },
    { drawables::class_professional_1, drawables::class_professional_2, drawables::class_professional_3,
        drawables::class_professional_4 },
    { drawables::class_trendsetter_1, drawables::class_trendsetter_2, drawables::class_trendsetter_3,
        drawables::class_trendsetter_4 },
    { drawables::class_headliner_1, drawables::class_headliner_2, drawables::class_headliner_3,
        drawables::class_headliner_4 },
    { drawables::class_showstopper_1, drawables::class_showstopper_2, drawables::class_showstopper_3,
        drawables::class_showstopper_4 },
    { drawables::class_beatmaestro_1, drawables::class_beatmaestro_2, drawables::class_beatmaestro_3,
        drawables::class_beatmaestro_4 },
} };

// Position 0 is the unlit star, so a chart of level 7 takes position 2.
constexpr Badges kScStars { drawables::star_sc_0, drawables::star_sc_1, drawables::star_sc_2, drawables::star_sc_3 };
constexpr Badges kNmStars { drawables::star_nm_0, drawables::star_nm_1, drawables::star_nm_2, drawables::star_nm_3 };

} // namespace

std::optional<DrawableResource> classBadge(std::string_view classText)
{
    const std::optional<ClassRank> rank = parseClassRank(classText);
    if (!rank) {
        return std::nullopt;
    }
    // This family and the next have a single badge and no row in the ladder table, so they are
    // answered before the lookup and their stage is ignored.
    if (rank->family == CLASS_BEGINNER) {
        return drawables::class_beginner_1;
    }
    if (rank->family == CLASS_LORD) {
        return drawables::class_lord_1;
    }
    const std::optional<std::size_t> index = ladderIndex(rank->family);
    // A text that parsed but has no ladder place or no stage is an error, unlike a text that names
    // no class.
    if (!index || !rank->stage) {
        throw core::MissingValue();
    }
    // The stage is used as a zero-based column: row 2 with stage 1 gives class_rookie_2. Any stage
    // outside 0 to 3 makes at() throw std::out_of_range.
    return kLadderBadges.at(*index).at(static_cast<std::size_t>(*rank->stage));
}

const std::array<DrawableResource, 4>& starIcons(std::string_view code)
{
    // The comparison is case-sensitive, so "sc" gets the NM set. Both arrays have static storage,
    // so the returned reference stays valid.
    return code == "SC" ? kScStars : kNmStars;
}

} // namespace djmax
