#pragma once

#include "osu/engine/EngineTexts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace core::json {
class ObjectWriter;
class Value;
} // namespace core::json

namespace osu::engine {

/// The options of one analysis. Equal field by field, the rate by its bit pattern.
struct AnalysisOptions {
    /// The analysis page's difficulty algorithm; "Mixed" lets the page choose.
    std::string algorithm = "Mixed";
    /// The playback rate the beatmap is analysed at; 1.0 is its own speed.
    double speedRate = 1.0;
    /// "EZ" or "HR", or none for the beatmap's own OD.
    std::optional<std::string> odFlag;
    /// "HO" (long notes removed) or "IN" (inverted), or none for the chart unchanged.
    std::optional<std::string> cvtFlag;
    /// The MinaCalc version of the Etterna values.
    std::string etternaVersion = "0.72.3";

    /// Every field in the supported set: a value is kept when supported, else replaced by its
    /// default (never moved toward a bound). Never fails.
    [[nodiscard]] AnalysisOptions normalized() const;

    [[nodiscard]] bool operator==(const AnalysisOptions& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// `options` as a score played with `mods` (acronyms joined by blanks) asks for them: DT or NC
/// 1.5x and HT or DC 0.75x, else 1.0x; HR or EZ as the OD flag (neither when both or none); IN
/// (inverted) or HO (long notes removed) as the conversion. The algorithm and the MinaCalc
/// version are the user's and stay.
[[nodiscard]] AnalysisOptions withScoreMods(AnalysisOptions options, std::string_view mods);

/// The algorithm identifiers, in the options panel's order.
inline constexpr std::array<std::string_view, 6> kAnalysisAlgorithms { "Mixed", "Korvo", "Quorin", "Azusa", "Roxy",
    "Companella" };

/// The MinaCalc versions, newest first; the default is the third.
inline constexpr std::array<std::string_view, 6> kEtternaVersions { "0.75.0", "0.74.0", "0.72.3", "0.72.0", "0.70.0",
    "0.68.0-Unofficial" };

/// The quick rates 0.75 to 1.50 in steps of 0.05, each the nearest double of its two-decimal value.
inline constexpr std::array<double, 16> kSpeedRates { 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25,
    1.30, 1.35, 1.40, 1.45, 1.50 };

/// The named rates.
inline constexpr std::array<std::pair<double, std::string_view>, 3> kRatePresets { { { 0.75, "HT" },
    { 1.0, kNormalRate }, { 1.5, "DT" } } };

/// The options' JSON object: every key optional; a key at its default is left out (the defaults
/// write as "{}"). Reading does not normalise. A null counts as absent; a rate that is not finite
/// is written as absent, so it reads back as 1.0.
[[nodiscard]] AnalysisOptions decodeAnalysisOptions(const core::json::Value& value);
void encodeAnalysisOptions(core::json::ObjectWriter& writer, const AnalysisOptions& options);

} // namespace osu::engine
