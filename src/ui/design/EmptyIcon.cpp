/*
 * Chooses an icon by searching the message for keywords, rule by rule from the top, with
 * kStatusPanelIcon when none is found, as for an empty message.
 */
#include "ui/design/EmptyIcon.h"

#include <array>
#include <initializer_list>

namespace design {

namespace {

struct IconRule {
    std::initializer_list<std::string_view> words;
    std::string_view icon;
};

// Matches plain UTF-8 substrings, without word boundaries, so a keyword also counts inside a
// longer word.
bool containsAny(std::string_view text, std::initializer_list<std::string_view> words)
{
    for (const std::string_view word : words) {
        if (text.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view emptyIcon(std::string_view text)
{
    // The first rule that matches decides: a message about favourite records gets the heart.
    static const std::array<IconRule, 4> rules { {
        { { "收藏" }, "filled/favorite_border" },
        { { "查分", "成绩", "记录" }, "filled/leaderboard" },
        { { "曲", "谱面" }, "filled/library_music" },
        { { "历史" }, "filled/show_chart" },
    } };
    // Order matters: "谱面历史" fits the last two rules and gets the music icon, not the chart.
    for (const IconRule& rule : rules) {
        if (containsAny(text, rule.words)) {
            return rule.icon;
        }
    }
    return kStatusPanelIcon;
}

} // namespace design
