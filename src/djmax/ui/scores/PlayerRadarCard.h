#pragma once

#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {
struct PlayerRadar;
}

namespace djmax::ui {

/// The accessibility summary: "<label> <value text>" per axis, joined with "，".
[[nodiscard]] std::string playerRadarSummary(const PlayerRadar& radar);

/// "按 <charts> 张有特征的已玩谱面估算；曲库内共有 <available> 张 <mode>B 有特征谱面。"
[[nodiscard]] std::string playerRadarCounts(const PlayerRadar& radar);

/// The raw line under an axis of the sheet: "%.1f / %.1f · %d 首".
[[nodiscard]] std::string playerRadarRawLine(double value, double max, std::int32_t used);

/// The sheet's source line: "特征来自 Hangibot · <fetchedAt or 暂无快照>；…".
[[nodiscard]] std::string playerRadarSource(std::string_view fetchedAt);

/// The player radar card of key mode `button` as a list item's payload: the title, the header's
/// accessibility texts, whether the body is expanded, whether there is data, the chart's description,
/// the axes (key, label, light and dark colours, value text, display value, raw line) and the sheet's
/// texts. `radar` is null when there is no catalog or the computation failed (`failure` says why).
[[nodiscard]] QVariantMap playerRadarCard(const PlayerRadar* radar, std::int32_t button, std::string_view fetchedAt,
    bool expanded, const std::optional<std::string>& failure);

} // namespace djmax::ui
