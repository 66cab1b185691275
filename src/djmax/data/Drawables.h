/*
 * Lists the module's shipped pictures as compile-time constants and gathers their addresses in one
 * array for code that walks them all. A constant holds only a name and an extension; id() and
 * path() build their strings from these on each call, and nothing here opens a file or checks that
 * it exists. To add a picture, add its constant, add its address to ALL at the same place in the
 * order, and raise the array's size.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace djmax {

/// One shipped picture of the DJMAX module: a file under the resource directory's
/// "drawable/" folder, named by its accessor name plus its extension.
struct DrawableResource {
    // A view that owns no text. The constants below point at string literals, which live as long
    // as the process; a resource built from a temporary string would be left dangling.
    std::string_view name;
    /// ".png"; ".webp" for the key art; ".xml" for the three vector drawables.
    std::string_view extension;

    /// "drawable:" + name, the picture's identity.
    [[nodiscard]] std::string id() const;
    /// The file relative to the resource directory: "drawable/" + name + extension.
    [[nodiscard]] std::string path() const;

    // Compares name and extension by their text, not by address. The id leaves the extension out,
    // so two resources with one name and different extensions would be unequal yet share an id;
    // names therefore have to be unique.
    [[nodiscard]] bool operator==(const DrawableResource&) const = default;
};

// The pictures, one constant each, named as the screens ask for them. Being constants, each
// exists once for the whole process and needs no lazy creation or lock.
namespace drawables {

// The constants run in alphabetical order, and each one's name string repeats its identifier. The
// string is what forms the path, so renaming a picture means changing the identifier, the string,
// the file and the entry in ALL together. This one gives the id "drawable:achievement_mc" and the
// path "drawable/achievement_mc.png".
inline constexpr DrawableResource achievement_mc { "achievement_mc", ".png" };
inline constexpr DrawableResource achievement_pp { "achievement_pp", ".png" };
// One of three XML vector pictures, with ic_pass_notice and youtube_vector. A reader that handles
// only bitmaps has to look at the extension before opening a picture.
inline constexpr DrawableResource bilibili_vector { "bilibili_vector", ".xml" };
inline constexpr DrawableResource button_modes { "button_modes", ".png" };
// The only WebP picture in the list, so code that assumes ".png" for every bitmap would ask for a
// file name that does not match this one.
inline constexpr DrawableResource card_djmax_keyart { "card_djmax_keyart", ".webp" };
// The class pictures follow the form class_<name>_<number>. Twelve of the fourteen names have the
// numbers 1 to 4; beginner and lord have only 1. Code that builds a name from its parts must stay
// within these, since class_lord_2, for example, is not in the list.
inline constexpr DrawableResource class_amateur_1 { "class_amateur_1", ".png" };
inline constexpr DrawableResource class_amateur_2 { "class_amateur_2", ".png" };
inline constexpr DrawableResource class_amateur_3 { "class_amateur_3", ".png" };
inline constexpr DrawableResource class_amateur_4 { "class_amateur_4", ".png" };
inline constexpr DrawableResource class_beatmaestro_1 { "class_beatmaestro_1", ".png" };
inline constexpr DrawableResource class_beatmaestro_2 { "class_beatmaestro_2", ".png" };
inline constexpr DrawableResource class_beatmaestro_3 { "class_beatmaestro_3", ".png" };
inline constexpr DrawableResource class_beatmaestro_4 { "class_beatmaestro_4", ".png" };
// A single picture with no 2 to 4, though the number is still part of the name.
inline constexpr DrawableResource class_beginner_1 { "class_beginner_1", ".png" };
inline constexpr DrawableResource class_headliner_1 { "class_headliner_1", ".png" };
inline constexpr DrawableResource class_headliner_2 { "class_headliner_2", ".png" };
inline constexpr DrawableResource class_headliner_3 { "class_headliner_3", ".png" };
inline constexpr DrawableResource class_headliner_4 { "class_headliner_4", ".png" };
inline constexpr DrawableResource class_highclass_1 { "class_highclass_1", ".png" };
inline constexpr DrawableResource class_highclass_2 { "class_highclass_2", ".png" };
inline constexpr DrawableResource class_highclass_3 { "class_highclass_3", ".png" };
inline constexpr DrawableResource class_highclass_4 { "class_highclass_4", ".png" };
// Like beginner, this name has number 1 only.
inline constexpr DrawableResource class_lord_1 { "class_lord_1", ".png" };
inline constexpr DrawableResource class_middleman_1 { "class_middleman_1", ".png" };
inline constexpr DrawableResource class_middleman_2 { "class_middleman_2", ".png" };
inline constexpr DrawableResource class_middleman_3 { "class_middleman_3", ".png" };
inline constexpr DrawableResource class_middleman_4 { "class_middleman_4", ".png" };
inline constexpr DrawableResource class_prodj_1 { "class_prodj_1", ".png" };
inline constexpr DrawableResource class_prodj_2 { "class_prodj_2", ".png" };
inline constexpr DrawableResource class_prodj_3 { "class_prodj_3", ".png" };
inline constexpr DrawableResource class_prodj_4 { "class_prodj_4", ".png" };
inline constexpr DrawableResource class_professional_1 { "class_professional_1", ".png" };
inline constexpr DrawableResource class_professional_2 { "class_professional_2", ".png" };
inline constexpr DrawableResource class_professional_3 { "class_professional_3", ".png" };
inline constexpr DrawableResource class_professional_4 { "class_professional_4", ".png" };
inline constexpr DrawableResource class_rookie_1 { "class_rookie_1", ".png" };
inline constexpr DrawableResource class_rookie_2 { "class_rookie_2", ".png" };
inline constexpr DrawableResource class_rookie_3 { "class_rookie_3", ".png" };
inline constexpr DrawableResource class_rookie_4 { "class_rookie_4", ".png" };
inline constexpr DrawableResource class_showstopper_1 { "class_showstopper_1", ".png" };
inline constexpr DrawableResource class_showstopper_2 { "class_showstopper_2", ".png" };
inline constexpr DrawableResource class_showstopper_3 { "class_showstopper_3", ".png" };
inline constexpr DrawableResource class_showstopper_4 { "class_showstopper_4", ".png" };
inline constexpr DrawableResource class_streetdj_1 { "class_streetdj_1", ".png" };
inline constexpr DrawableResource class_streetdj_2 { "class_streetdj_2", ".png" };
inline constexpr DrawableResource class_streetdj_3 { "class_streetdj_3", ".png" };
inline constexpr DrawableResource class_streetdj_4 { "class_streetdj_4", ".png" };
inline constexpr DrawableResource class_trainee_1 { "class_trainee_1", ".png" };
inline constexpr DrawableResource class_trainee_2 { "class_trainee_2", ".png" };
inline constexpr DrawableResource class_trainee_3 { "class_trainee_3", ".png" };
inline constexpr DrawableResource class_trainee_4 { "class_trainee_4", ".png" };
inline constexpr DrawableResource class_trendsetter_1 { "class_trendsetter_1", ".png" };
inline constexpr DrawableResource class_trendsetter_2 { "class_trendsetter_2", ".png" };
inline constexpr DrawableResource class_trendsetter_3 { "class_trendsetter_3", ".png" };
inline constexpr DrawableResource class_trendsetter_4 { "class_trendsetter_4", ".png" };
// Separate pictures from achievement_mc and achievement_pp, with their own names, ids and files;
// replacing one pair leaves the other as it is.
inline constexpr DrawableResource detail_achievement_mc { "detail_achievement_mc", ".png" };
inline constexpr DrawableResource detail_achievement_pp { "detail_achievement_pp", ".png" };
inline constexpr DrawableResource djmax_logo { "djmax_logo", ".png" };
inline constexpr DrawableResource export_app_icon { "export_app_icon", ".png" };
// A vector picture although its name lacks the "_vector" ending of the other two, so the extension
// is what tells the format, not the name.
inline constexpr DrawableResource ic_pass_notice { "ic_pass_notice", ".xml" };
// Backgrounds exist for 4, 5, 6 and 8 only; there is no 7 in this family or in the titles below.
inline constexpr DrawableResource mode_bg_4b { "mode_bg_4b", ".png" };
inline constexpr DrawableResource mode_bg_5b { "mode_bg_5b", ".png" };
inline constexpr DrawableResource mode_bg_6b { "mode_bg_6b", ".png" };
inline constexpr DrawableResource mode_bg_8b { "mode_bg_8b", ".png" };
// Each title comes as a pair, a plain name and the same name with "_light" appended. The suffix
// goes after the mode, as in "drawable/mode_title_4b_light.png", and the backgrounds above have no
// such second form.
inline constexpr DrawableResource mode_title_4b { "mode_title_4b", ".png" };
inline constexpr DrawableResource mode_title_4b_light { "mode_title_4b_light", ".png" };
inline constexpr DrawableResource mode_title_5b { "mode_title_5b", ".png" };
inline constexpr DrawableResource mode_title_5b_light { "mode_title_5b_light", ".png" };
inline constexpr DrawableResource mode_title_6b { "mode_title_6b", ".png" };
inline constexpr DrawableResource mode_title_6b_light { "mode_title_6b_light", ".png" };
inline constexpr DrawableResource mode_title_8b { "mode_title_8b", ".png" };
inline constexpr DrawableResource mode_title_8b_light { "mode_title_8b_light", ".png" };
// Star pictures are numbered from 0 to 3, unlike the class pictures, which start at 1. Only nm and
// sc have them; the list has no hd or mx stars, so a name built directly from one of those chart
// patterns would match nothing.
inline constexpr DrawableResource star_nm_0 { "star_nm_0", ".png" };
inline constexpr DrawableResource star_nm_1 { "star_nm_1", ".png" };
inline constexpr DrawableResource star_nm_2 { "star_nm_2", ".png" };
inline constexpr DrawableResource star_nm_3 { "star_nm_3", ".png" };
inline constexpr DrawableResource star_sc_0 { "star_sc_0", ".png" };
inline constexpr DrawableResource star_sc_1 { "star_sc_1", ".png" };
inline constexpr DrawableResource star_sc_2 { "star_sc_2", ".png" };
inline constexpr DrawableResource star_sc_3 { "star_sc_3", ".png" };
inline constexpr DrawableResource youtube_vector { "youtube_vector", ".xml" };

/// Every picture, in accessor order.
inline constexpr std::array<const DrawableResource*, 81> ALL {
    &achievement_mc,
    &achievement_pp,
    &bilibili_vector,
    &button_modes,
    &card_djmax_keyart,
    &class_amateur_1,
    &class_amateur_2,
    &class_amateur_3,
    &class_amateur_4,
    &class_beatmaestro_1,
    &class_beatmaestro_2,
    &class_beatmaestro_3,
    &class_beatmaestro_4,
    &class_beginner_1,
    &class_headliner_1,
    &class_headliner_2,
    &class_headliner_3,
    &class_headliner_4,
    &class_highclass_1,
    &class_highclass_2,
    &class_highclass_3,
    &class_highclass_4,
    &class_lord_1,
    &class_middleman_1,
    &class_middleman_2,
    &class_middleman_3,
    &class_middleman_4,
    &class_prodj_1,
    &class_prodj_2,
    &class_prodj_3,
    &class_prodj_4,
    &class_professional_1,
    &class_professional_2,
    &class_professional_3,
    &class_professional_4,
    &class_rookie_1,
    &class_rookie_2,
    &class_rookie_3,
    &class_rookie_4,
    &class_showstopper_1,
    &class_showstopper_2,
    &class_showstopper_3,
    &class_showstopper_4,
    &class_streetdj_1,
    &class_streetdj_2,
    &class_streetdj_3,
    &class_streetdj_4,
    &class_trainee_1,
    &class_trainee_2,
    &class_trainee_3,
    &class_trainee_4,
    &class_trendsetter_1,
    &class_trendsetter_2,
    &class_trendsetter_3,
    &class_trendsetter_4,
    &detail_achievement_mc,
    &detail_achievement_pp,
    &djmax_logo,
    &export_app_icon,
    &ic_pass_notice,
    &mode_bg_4b,
    &mode_bg_5b,
    &mode_bg_6b,
    &mode_bg_8b,
    &mode_title_4b,
    &mode_title_4b_light,
    &mode_title_5b,
    &mode_title_5b_light,
    &mode_title_6b,
    &mode_title_6b_light,
    &mode_title_8b,
    &mode_title_8b_light,
    &star_nm_0,
    &star_nm_1,
    &star_nm_2,
    &star_nm_3,
    &star_sc_0,
    &star_sc_1,
    &star_sc_2,
    &star_sc_3,
    &youtube_vector,
};

} // namespace drawables
} // namespace djmax
