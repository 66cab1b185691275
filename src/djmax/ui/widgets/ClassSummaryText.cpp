#include "djmax/ui/widgets/ClassSummaryText.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include "core/TextFormat.h"
#include "core/text/Whitespace.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/ClassRank.h"
#include "ui/motion/HexColor.h"

#include <algorithm>

namespace djmax::ui {

std::string ClassSummaryText::keyMode(std::int32_t button)
{
    return core::format("%dB", { button });
}

std::string ClassSummaryText::recordsNote(std::size_t records)
{
    return core::format(DjmaxWidgetsTexts::recordsNotePattern().toStdString(), { records });
}

std::string ClassSummaryText::classLabel(std::string_view djClass)
{
    return core::text::isBlank(djClass) ? DjmaxWidgetsTexts::unknownClass().toStdString() : std::string(djClass);
}

std::string ClassSummaryText::contribution(double djPowerSum)
{
    return core::format(DjmaxWidgetsTexts::contributionPattern().toStdString(), { djPowerSum });
}

std::string ClassSummaryText::boardCount(std::span<const Record> records, std::int32_t count)
{
    const bool grouped = std::all_of(records.begin(), records.end(),
        [](const Record& record) { return record.newTab.has_value() && record.djpower.has_value(); });
    if (!grouped) {
        return DjmaxWidgetsTexts::groupsMissing().toStdString();
    }
    return core::format(DjmaxWidgetsTexts::boardCountPattern().toStdString(), { count, kBoardSize });
}

std::int32_t ClassSummaryText::boardSize(std::span<const Record> records)
{
    const Board built = board(records);
    return static_cast<std::int32_t>(built.basic.size() + built.new_.size());
}

motion::Color ClassSummaryText::classColor(const ClassStyles* styles, std::string_view djClass, motion::Color muted)
{
    const std::optional<ClassRank> rank = parseClassRank(djClass);
    if (styles == nullptr || !rank) {
        return muted;
    }
    const std::string* text = styles->colorOf(rank->family);
    if (text == nullptr) {
        return muted;
    }
    return motion::tryParseHexColor(*text).value_or(muted);
}

bool ClassSummaryText::upperClass(std::string_view djClass)
{
    const std::optional<ClassRank> rank = parseClassRank(djClass);
    return rank && rank->isUpperClass();
}

std::vector<motion::Color> ClassSummaryText::gradient(bool upper, motion::Color classColor)
{
    if (upper) {
        return { motion::Color::rgb(0xFF8794), motion::Color::rgb(0xEFB965), motion::Color::rgb(0xB4E778),
            motion::Color::rgb(0x66DFBF), motion::Color::rgb(0x7CC7FF), motion::Color::rgb(0xB29AFF),
            motion::Color::rgb(0xF19EE0) };
    }
    return { classColor, classColor.withAlpha(0.65f) };
}

} // namespace djmax::ui
