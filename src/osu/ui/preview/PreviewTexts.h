#pragma once

#include "osu/preview/PreviewSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts and small decisions of the preview's screens, as plain functions the tests reach.

namespace osu::ui {

/// A position as minutes and two-digit seconds, without hours: the milliseconds divided by 1000 as
/// a 32-bit float, cut to whole seconds toward zero (NaN 0, beyond the 32-bit range its end,
/// negative 0). 59 999 gives "0:59", 6 000 000 "100:00".
[[nodiscard]] std::string formatPlaybackTime(float milliseconds);

/// The position line of the transport while loaded: the position and the length as they pass at
/// playback `rate` ("1:05 / 3:20" at 1×, the length of a 6 s song "0:05" at 1.19×), else
/// "正在准备谱面…". A rate that is not above 0 counts as 1×.
[[nodiscard]] std::string positionLine(bool loaded, float position, float duration, float rate);
/// The same without the loading text, for the fullscreen stage's strip.
[[nodiscard]] std::string playedTimes(float position, float duration, float rate);

/// A difficulty chip: the ruleset's label of `mode` (any mode but 0 to 3 reads as osu!), " · ",
/// the difficulty's label.
[[nodiscard]] std::string difficultyChipLabel(std::int32_t mode, std::string_view label);

/// The input panel's note on where sets come from.
[[nodiscard]] std::string downloadPolicyNote(preview::PreviewSource source);

/// The official site's page for what the input names: the set page, the beatmap page, or the
/// beatmap listing for anything else. `origin` is the site's, and its links are read too.
[[nodiscard]] std::string officialPageUrl(std::string_view origin, std::string_view input);

/// The host of the site's `origin`, whose links name sets and difficulties as the official
/// site's do; empty when `origin` names none.
[[nodiscard]] std::string siteHostOf(std::string_view origin);

/// The message line of the rate settings and whether it is an error.
struct RateStatus {
    std::string text;
    bool error = false;

    friend bool operator==(const RateStatus&, const RateStatus&) = default;
};

[[nodiscard]] RateStatus rateStatus(const std::optional<std::string>& rateError, bool ratePending,
    std::optional<float> pendingRate, float rate, bool adjustPitch);

/// The fullscreen stage's status line: "1.5x · 保持音调 · 流速 20", with the audio's preparation or
/// a failed rate change after it.
[[nodiscard]] std::string fullscreenStatus(
    float rate, bool adjustPitch, bool mania, std::int32_t scrollSpeed, bool preparingAudio, bool failedRateChange);

/// The falling-speed field after an edit: its decimal digits (ASCII or not) only, the first two.
[[nodiscard]] std::string filterSpeedText(std::string_view text);
/// The speed the field names when it is 1 to 40; none otherwise (an empty field included).
[[nodiscard]] std::optional<std::int32_t> typedSpeed(std::string_view text);

/// `value` to the nearest whole number, halves up.
[[nodiscard]] std::int32_t roundHalfUp(double value);

/// One rate preset chip as the settings show it.
struct PresetChip {
    std::string label;
    float rate = 1.0F;
    /// The pitch flag the chip asks for; none keeps the current one.
    std::optional<bool> pitch;
    bool selected = false;

    friend bool operator==(const PresetChip&, const PresetChip&) = default;
};

/// HT, DC, 原速, DT and NC, each marked selected when the confirmed rate and pitch match it.
[[nodiscard]] std::vector<PresetChip> presetChips(float rate, bool adjustPitch);

/// The skin panel's note without an imported skin: the built-in skins are this app's own drawings.
[[nodiscard]] std::string_view builtInSkinCredit();

} // namespace osu::ui
