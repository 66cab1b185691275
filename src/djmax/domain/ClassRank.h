#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {

/// A DJ CLASS read from the archive service's text: its family in canonical upper case and,
/// for the staged families, the stage 0 to 3 (I to IV).
struct ClassRank {
    std::string family;
    std::optional<std::int32_t> stage;

    /// MIDDLEMAN and above, THE LORD OF DJMAX included.
    [[nodiscard]] bool isUpperClass() const;

    [[nodiscard]] bool operator==(const ClassRank& other) const = default;
    /// The family's text hash × 31 + the stage (0 when absent).
    [[nodiscard]] std::int32_t hashCode() const;
    /// "ClassRank(family=PRO DJ, stage=3)", "null" for no stage.
    [[nodiscard]] std::string toString() const;
};

/// The staged families, lowest first; each has four stages.
inline constexpr std::array<std::string_view, 12> CLASS_LADDER { "TRAINEE", "AMATEUR", "ROOKIE", "STREET DJ",
    "MIDDLEMAN", "PRO DJ", "HIGH CLASS", "PROFESSIONAL", "TRENDSETTER", "HEADLINER", "SHOWSTOPPER", "BEAT MAESTRO" };

/// The classes that have no stage.
inline constexpr std::string_view CLASS_BEGINNER = "BEGINNER";
inline constexpr std::string_view CLASS_LORD = "THE LORD OF DJMAX";

/// The position of `family` in CLASS_LADDER, or nothing.
[[nodiscard]] std::optional<std::size_t> ladderIndex(std::string_view family);

/// Reads a class text such as "PRO DJ IV", "pro dj iv", "ＰＲＯ　ＤＪ　Ⅳ" or "THE LORD OF DJMAX":
/// NFKC, trimmed, upper-cased, runs of white space as one space; "TREND SETTER" is the
/// TRENDSETTER family. Nothing for a family or stage outside the ladder.
[[nodiscard]] std::optional<ClassRank> parseClassRank(std::string_view text);

} // namespace djmax
