#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax::ui {

/// The texts and the layout choice of a record card.
struct RecordCardText {
    /// The width the jacket (124 dp plus 12 dp) and the end padding (12 dp) take from a card.
    static constexpr double kContentInsetDp = 148;
    /// Content narrower than this moves the DJ POWER into the difficulty row.
    static constexpr double kCompactBelowDp = 160;

    /// "99.87%".
    [[nodiscard]] static std::string rate(double score);
    /// "123.40 DJP", or "—" without a DJ POWER.
    [[nodiscard]] static std::string djPower(const std::optional<double>& djpower);
    /// The song's display title, or "曲目 42" when the catalog has no such song.
    [[nodiscard]] static std::string title(const std::optional<std::string>& songTitle, std::int32_t songId);
    /// True below 160 dp of content width; exactly 160 dp, and NaN, are the wide layout.
    [[nodiscard]] static bool compact(double contentWidthDp);
};

} // namespace djmax::ui
