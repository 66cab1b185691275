#include "djmax/ui/widgets/ChartFeatures.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

namespace djmax::ui {

const ChartFeature* chartFeature(std::string_view key)
{
    for (const ChartFeatureRow& row : DjmaxWidgetsTexts::chartFeatureRows()) {
        if (row.key == key) {
            return &row.feature;
        }
    }
    return nullptr;
}

} // namespace djmax::ui
