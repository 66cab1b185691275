#include "osu/preview/PreviewRatePresets.h"

#include "osu/preview/PreviewState.h"

#include "osu/engine/EngineTexts.h"

#include <cmath>

namespace osu::preview {

const std::vector<PreviewRatePreset>& previewRatePresets()
{
    static const std::vector<PreviewRatePreset> presets {
        { "HT", 0.75F, false },
        { "DC", 0.75F, true },
        { osu::engine::kNormalRate, 1.0F, std::nullopt },
        { "DT", 1.5F, false },
        { "NC", 1.5F, true },
    };
    return presets;
}

bool isPresetSelected(const PreviewRatePreset& preset, float rate, bool adjustPitch)
{
    return std::fabs(rate - preset.rate) < 0.005F && (!preset.pitch || *preset.pitch == adjustPitch);
}

bool isPresetEnabled(const PreviewState& state)
{
    return state.loaded().value();
}

void choosePreset(PreviewState& state, const PreviewRatePreset& preset)
{
    state.changeRate(preset.pitch.value_or(state.adjustPitch().value()), preset.rate);
}

} // namespace osu::preview
