#include "osu/ui/preview/PreviewTexts.h"

#include "osu/ui/common/OsuNumbers.h"

#include "osu/preview/PreviewRatePresets.h"

#include "osu/data/BeatmapInput.h"
#include "osu/online/OsuRecords.h"

#include "core/DecimalText.h"
#include "core/UriParser.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"

#include <unicode/uchar.h>

#include <cmath>
#include <limits>

namespace osu::ui {

std::string formatPlaybackTime(float milliseconds)
{
    const float seconds = milliseconds / 1000.0F;
    std::int32_t whole = 0;
    if (std::isnan(seconds)) {
        whole = 0;
    } else if (seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        whole = std::numeric_limits<std::int32_t>::max();
    } else if (seconds <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) {
        whole = std::numeric_limits<std::int32_t>::min();
    } else {
        whole = static_cast<std::int32_t>(seconds);
    }
    whole = std::max(whole, 0);
    const std::int32_t rest = whole % 60;
    return core::decimalText(whole / 60) + (rest < 10 ? ":0" : ":") + core::decimalText(rest);
}

std::string playedTimes(float position, float duration, float rate)
{
    // The page counts in the song's time; at another rate the user's clock runs differently.
    const float speed = rate > 0.0F ? rate : 1.0F;
    return formatPlaybackTime(position / speed) + " / " + formatPlaybackTime(duration / speed);
}

std::string positionLine(bool loaded, float position, float duration, float rate)
{
    if (!loaded) {
        return "正在准备谱面…";
    }
    return playedTimes(position, duration, rate);
}

std::string difficultyChipLabel(std::int32_t mode, std::string_view label)
{
    return std::string(online::label(online::rulesetFromIndex(mode))) + " · " + std::string(label);
}

std::string downloadPolicyNote(preview::PreviewSource source)
{
    if (source == preview::PreviewSource::Auto) {
        return "自动依次尝试 Sayobot、Nerinyan · 优先用本机缓存 · 镜像不发送 osu! 凭据";
    }
    return "只从 " + std::string(preview::sourceLabel(source)) + " 下载 · 优先用本机缓存 · 镜像不发送 osu! 凭据";
}

std::string siteHostOf(std::string_view origin)
{
    const std::optional<core::UriParts> parts = core::parseUri(origin);
    return parts && parts->host ? *parts->host : std::string();
}

std::string officialPageUrl(std::string_view origin, std::string_view input)
{
    const BeatmapInput parsed = parseBeatmapInput(input, siteHostOf(origin));
    std::string url(origin);
    switch (parsed.kind) {
    case BeatmapInput::Kind::SetOnly:
        return url + "/beatmapsets/" + core::decimalText(parsed.id);
    case BeatmapInput::Kind::Beatmap:
        return url + "/beatmaps/" + core::decimalText(parsed.id);
    case BeatmapInput::Kind::Invalid:
        break;
    }
    return url + "/beatmapsets";
}

RateStatus rateStatus(const std::optional<std::string>& rateError, bool ratePending, std::optional<float> pendingRate,
    float rate, bool adjustPitch)
{
    if (rateError) {
        return { *rateError, true };
    }
    if (ratePending) {
        return { "正在准备 " + rateText(pendingRate.value_or(rate)) + "，当前仍为 " + rateText(rate), false };
    }
    return { adjustPitch ? "DC / NC：音调随速度变化" : "HT / DT：改变速度，保持音调", false };
}

std::string fullscreenStatus(
    float rate, bool adjustPitch, bool mania, std::int32_t scrollSpeed, bool preparingAudio, bool failedRateChange)
{
    std::string line = rateText(rate) + " · " + (adjustPitch ? "随速变调" : "保持音调");
    if (mania) {
        line += " · 流速 " + core::decimalText(scrollSpeed);
    }
    if (preparingAudio) {
        line += " · 准备音频…";
    } else if (failedRateChange) {
        line += " · 调速未完成，打开设置重试";
    }
    return line;
}

std::string filterSpeedText(std::string_view text)
{
    std::u16string kept;
    for (const char16_t unit : core::text::toUtf16(text)) {
        if (kept.size() < 2 && core::text::isDigit(unit)) {
            kept.push_back(unit);
        }
    }
    return core::text::fromUtf16(kept);
}

std::optional<std::int32_t> typedSpeed(std::string_view text)
{
    const std::u16string units = core::text::toUtf16(text);
    if (units.empty() || units.size() > 2) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char16_t unit : units) {
        const std::int32_t digit = u_charDigitValue(unit);
        if (!core::text::isDigit(unit) || digit < 0) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (value < 1 || value > 40) {
        return std::nullopt;
    }
    return value;
}

std::int32_t roundHalfUp(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::floor(value + 0.5));
}

std::vector<PresetChip> presetChips(float rate, bool adjustPitch)
{
    std::vector<PresetChip> chips;
    for (const preview::PreviewRatePreset& preset : preview::previewRatePresets()) {
        chips.push_back(PresetChip { std::string(preset.label), preset.rate, preset.pitch,
            preview::isPresetSelected(preset, rate, adjustPitch) });
    }
    return chips;
}

std::string_view builtInSkinCredit()
{
    return "未导入皮肤：mania 与其他模式使用本应用自绘的简洁皮肤";
}

} // namespace osu::ui
