#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// What the user narrowed the song library to: packs, difficulties, favourites, an achievement
/// ("mc" max combo without perfect, "pp" perfect play, any other text no condition) and an
/// inclusive achievement-rate range in percent. Both bounds are present or both absent, finite,
/// with 0 ≤ rateMin ≤ rateMax ≤ 100; nothing else is ever built.
class LibraryFilter {
public:
    /// The default filter: no condition.
    LibraryFilter() = default;
    /// Throws core::InvalidArgument("Failed requirement.") for bounds that break the rule above.
    /// Repeated codes keep their first place.
    explicit LibraryFilter(std::vector<std::string> packs, std::vector<std::string> difficulties = {},
        bool favoritesOnly = false, std::string achievement = {}, std::optional<double> rateMin = std::nullopt,
        std::optional<double> rateMax = std::nullopt);

    [[nodiscard]] const std::vector<std::string>& packs() const { return packs_; }
    [[nodiscard]] const std::vector<std::string>& difficulties() const { return difficulties_; }
    [[nodiscard]] bool favoritesOnly() const { return favoritesOnly_; }
    [[nodiscard]] const std::string& achievement() const { return achievement_; }
    [[nodiscard]] std::optional<double> rateMin() const { return rateMin_; }
    [[nodiscard]] std::optional<double> rateMax() const { return rateMax_; }

    /// Copies with one part replaced; each goes through the constructor's check again.
    [[nodiscard]] LibraryFilter withPacks(std::vector<std::string> packs) const;
    [[nodiscard]] LibraryFilter withDifficulties(std::vector<std::string> difficulties) const;
    [[nodiscard]] LibraryFilter withFavoritesOnly(bool favoritesOnly) const;
    [[nodiscard]] LibraryFilter withAchievement(std::string achievement) const;
    [[nodiscard]] LibraryFilter withRange(std::optional<double> rateMin, std::optional<double> rateMax) const;

    /// How many conditions are set: each pack, each difficulty, favourites, a non-empty
    /// achievement and the rate range (once).
    [[nodiscard]] std::int32_t activeCount() const;
    /// An achievement or a rate range is asked for, so only songs with records can pass.
    [[nodiscard]] bool needsRecords() const { return !achievement_.empty() || rateMin_.has_value(); }
    /// Whether a record's score and max-combo flag meet the achievement and the rate range.
    [[nodiscard]] bool admits(double score, bool maxCombo) const;

    [[nodiscard]] bool operator==(const LibraryFilter& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "LibraryFilter(packs=[…], difficulties=[…], favoritesOnly=…, achievement=…, rateMin=…, rateMax=…)".
    [[nodiscard]] std::string toString() const;

private:
    std::vector<std::string> packs_;
    std::vector<std::string> difficulties_;
    bool favoritesOnly_ = false;
    std::string achievement_;
    std::optional<double> rateMin_;
    std::optional<double> rateMax_;
};

/// Reads a filter object: every key optional; undeclared keys ignored; the bounds checked.
[[nodiscard]] LibraryFilter decodeLibraryFilter(const core::json::Value& value);
/// Writes a filter object, leaving out parts that hold their default.
void encodeLibraryFilter(core::json::ObjectWriter& writer, const LibraryFilter& filter);

} // namespace djmax::ui
