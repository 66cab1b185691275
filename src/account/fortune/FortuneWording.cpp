#include "account/fortune/FortuneWording.h"

#include <cstddef>

namespace account::fortune {

namespace {

constexpr std::size_t kRows = 30;

[[nodiscard]] std::size_t rowOf(const FortuneDay& day)
{
    // The draw keeps both in range; a day made by hand outside it reads the first row.
    const std::int32_t row = day.topic * 5 + day.variant;
    return row >= 0 && static_cast<std::size_t>(row) < kRows ? static_cast<std::size_t>(row) : 0;
}

[[nodiscard]] std::size_t topicOf(const FortuneDay& day)
{
    return day.topic >= 0 && day.topic < 6 ? static_cast<std::size_t>(day.topic) : 0;
}

} // namespace

FortuneText fortuneText(const FortuneDay& day, std::string_view game, std::string_view ruleset)
{
    const std::size_t row = rowOf(day);
    const std::size_t topic = topicOf(day);
    const RulesetWording wording = rulesetWording(ruleset);
    const bool djmax = game == "djmax";
    const FortuneRow& life = lifeFortunePool()[row];
    const FortuneRow& played = (djmax ? djmaxFortunePool() : osuFortunePool())[row];
    const std::string& line = (djmax ? djmaxLifeLines() : osuLifeLines())[topic];
    return FortuneText { life.good, life.avoid, fillTemplate(wording.triple, played.good),
        fillTemplate(wording.triple, played.avoid), replaceAll(line, "{lifeModeLine}", wording.lifeModeLine),
        fortuneStatusTitles()[topic] };
}

std::string gradeName(std::int32_t grade)
{
    return grade >= 0 && grade < 5 ? fortuneGradeNames()[static_cast<std::size_t>(grade)] : std::string();
}

std::string headerDate(std::string_view date)
{
    std::string dotted(date);
    for (char& c : dotted) {
        if (c == '-') {
            c = '.';
        }
    }
    return dotted.size() > 5 ? dotted.substr(5) : std::string();
}

} // namespace account::fortune
