#include "djmax/ui/widgets/RecordCardText.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include "core/TextFormat.h"

namespace djmax::ui {

std::string RecordCardText::rate(double score)
{
    return core::format("%.2f%%", { score });
}

std::string RecordCardText::djPower(const std::optional<double>& djpower)
{
    return djpower ? core::format("%.2f DJP", { *djpower }) : std::string("—");
}

std::string RecordCardText::title(const std::optional<std::string>& songTitle, std::int32_t songId)
{
    return songTitle ? *songTitle : core::format(DjmaxWidgetsTexts::songNumberPattern().toStdString(), { songId });
}

bool RecordCardText::compact(double contentWidthDp)
{
    return contentWidthDp < kCompactBelowDp;
}

} // namespace djmax::ui
