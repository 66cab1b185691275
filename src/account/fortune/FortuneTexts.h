#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace account::fortune {

/// The track row's hint: a DJMAX song opens its song page, an osu! track its chart page.
inline constexpr std::string_view kSongDetailHint = "查看歌曲详情";
inline constexpr std::string_view kChartDetailHint = "查看谱面详情";

/// What the daily fortune store tells when the day's record cannot be read or kept.
inline constexpr const char* kReadFailed = "今日签暂时未能读取，请重试";
inline constexpr const char* kSaveFailed = "今日签暂未保存，请再次点击揭晓";
/// A record field that JSON cannot hold.
inline constexpr const char* kInvalidField = "无效日签字段";

/// One row of a pool: the "宜" item and the "忌" item.
struct FortuneRow {
    std::string good;
    std::string avoid;
};

// The fixed text tables of the card, built once per process on first use. The row tables hold 30
// rows grouped by topic: row topic × 5 + variant.

/// "大吉", "中吉", "小吉", "平稳", "小憩", by grade.
[[nodiscard]] const std::array<std::string, 5>& fortuneGradeNames();
/// The status titles, by topic.
[[nodiscard]] const std::array<std::string, 6>& fortuneStatusTitles();
[[nodiscard]] const std::vector<FortuneRow>& djmaxFortunePool();
/// osu! rows; some hold "{focus}" and "{pitfall}".
[[nodiscard]] const std::vector<FortuneRow>& osuFortunePool();
[[nodiscard]] const std::vector<FortuneRow>& lifeFortunePool();
/// The closing lines for DJMAX, by topic.
[[nodiscard]] const std::array<std::string, 6>& djmaxLifeLines();
/// The closing lines for osu!, by topic; one is the bare "{lifeModeLine}".
[[nodiscard]] const std::array<std::string, 6>& osuLifeLines();

/// A ruleset's three template texts: focus, pitfall and mode line.
using TemplateTriple = std::array<std::string_view, 3>;

/// How a ruleset words the osu! advice: the template triple and the life line's mode part.
struct RulesetWording {
    TemplateTriple triple;
    std::string_view lifeModeLine;
};

/// The wording of `ruleset`: "taiko", "fruits" and "mania" have their own (an exact match, so
/// "Taiko" is not one); everything else, "osu" included, the standard one.
[[nodiscard]] RulesetWording rulesetWording(std::string_view ruleset);

/// `text` with every "{focus}" replaced by the triple's first text, then every "{pitfall}" by its
/// second, then every "{modeLine}" by its third: plain, case-sensitive, in that order.
[[nodiscard]] std::string fillTemplate(const TemplateTriple& triple, std::string_view text);

/// Every occurrence of `placeholder` in `text` replaced by `value`, plainly.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value);

} // namespace account::fortune
