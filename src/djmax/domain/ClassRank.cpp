/*
 * Turns free-form class text into a family and a stage, and answers questions about the result.
 * parseClassRank normalizes the text, handles the two stageless classes, then splits off the last
 * word as the stage and checks the rest against CLASS_LADDER. Family comparisons are exact, so a
 * ClassRank filled in by hand needs the canonical spelling.
 */
#include "djmax/domain/ClassRank.h"

#include "core/TextHash.h"
#include "core/record/TextForm.h"
#include "core/text/CaseMapping.h"
#include "core/text/Normalization.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace djmax {

namespace {

// Repeats the CLASS_LADDER names from MIDDLEMAN up and adds the stageless top class; a change to
// the ladder's upper part has to be made here too.
constexpr std::array<std::string_view, 9> kUpperClasses { "MIDDLEMAN", "PRO DJ", "HIGH CLASS", "PROFESSIONAL",
    "TRENDSETTER", "HEADLINER", "SHOWSTOPPER", "BEAT MAESTRO", CLASS_LORD };

// The index is the stage value, so the order matters: "IV" gives 3.
constexpr std::array<std::string_view, 4> kStages { "I", "II", "III", "IV" };

// The six characters of the regular expression class \s, not the app's wider white-space set:
// NFKC has already turned the wider spaces into these.
constexpr bool isRegexSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string collapseSpaces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // A run is written only when the next other character or the end arrives, so "A \t B" becomes
    // "A B"; a run at either end also leaves one space.
    bool inRun = false;
    for (const char c : text) {
        if (isRegexSpace(c)) {
            inRun = true;
            continue;
        }
        if (inRun) {
            out += ' ';
            inRun = false;
        }
        out += c;
    }
    if (inRun) {
        out += ' ';
    }
    return out;
}

} // namespace

bool ClassRank::isUpperClass() const
{
    return std::find(kUpperClasses.begin(), kUpperClasses.end(), family) != kUpperClasses.end();
}

std::int32_t ClassRank::hashCode() const
{
    // An absent stage and stage 0 hash alike, but equality still tells them apart.
    const auto hash
        = static_cast<std::uint32_t>(core::textHash(family)) * 31U + static_cast<std::uint32_t>(stage.value_or(0));
    return static_cast<std::int32_t>(hash);
}

std::string ClassRank::toString() const
{
    return core::TextForm("ClassRank").field("family", family).field("stage", stage).str();
}

std::optional<std::size_t> ladderIndex(std::string_view family)
{
    const auto found = std::find(CLASS_LADDER.begin(), CLASS_LADDER.end(), family);
    if (found == CLASS_LADDER.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - CLASS_LADDER.begin());
}

std::optional<ClassRank> parseClassRank(std::string_view text)
{
    const std::string normalized = core::text::normalizeNfkc(text);
    const std::string upper = core::text::toUpperCase(core::text::trim(normalized));
    const std::string name = collapseSpaces(upper);
    // This has to precede the split, which would cut "THE LORD OF DJMAX" into the family "THE LORD
    // OF" and the stage "DJMAX" and refuse it.
    if (name == CLASS_BEGINNER || name == CLASS_LORD) {
        return ClassRank { name, std::nullopt };
    }

    // Family names may contain spaces, so only the last one separates the stage: "PRO DJ IV" gives
    // "PRO DJ" and "IV". Without a space the family stays empty, which the ladder check refuses.
    const std::size_t lastSpace = name.rfind(' ');
    std::string_view family;
    std::string_view stageWord = name;
    if (lastSpace != std::string::npos) {
        family = std::string_view(name).substr(0, lastSpace);
        stageWord = std::string_view(name).substr(lastSpace + 1);
    }
    if (family == "TREND SETTER") {
        family = "TRENDSETTER";
    }
    const auto stage = std::find(kStages.begin(), kStages.end(), stageWord);
    if (stage == kStages.end() || !ladderIndex(family)) {
        return std::nullopt;
    }
    return ClassRank { std::string(family), static_cast<std::int32_t>(stage - kStages.begin()) };
}

} // namespace djmax
