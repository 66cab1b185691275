#pragma once

#include "djmax/ui/scores/RecommendationItems.h"

#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace djmax {
struct AppData;
struct GoalPlan;
} // namespace djmax

namespace djmax::ui {

/// The stored goal the panel shows: none in demo mode, else the player's goal of `button`.
[[nodiscard]] std::optional<double> storedGoal(const AppData& data, std::int32_t button);

/// The DJ POWER goal panel of key mode `button` as one list item's payload: heading, current line,
/// the stored goal and the field's text for it, whether "应用目标" and "自动推荐" are enabled, the
/// demo note, and with a plan its target line, message, steps (title, difficulty, rates, gain,
/// progress or null, the after line, record and song) and route note.
[[nodiscard]] QVariantMap goalPanel(
    const AppData& data, std::int32_t button, const GoalPlan* plan, const SongLookup* songs, const SongTitle& title);

} // namespace djmax::ui
