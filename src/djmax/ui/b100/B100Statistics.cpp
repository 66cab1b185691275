#include "djmax/ui/b100/B100Statistics.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/TextFormat.h"
#include "djmax/ui/b100/B100Entries.h"
#include "djmax/ui/b100/B100Input.h"

namespace djmax::ui {

namespace {

[[nodiscard]] QString statisticText(const std::optional<double>& value)
{
    return value ? QString::fromStdString(core::format("%.2f", { *value })) : QStringLiteral("—");
}

[[nodiscard]] double subtotal(const std::vector<B100Entry>& entries)
{
    double sum = 0;
    for (const B100Entry& entry : entries) {
        sum += entry.record.djpower.value_or(0);
    }
    return sum;
}

} // namespace

std::array<B100Tile, 6> b100Statistics(const B100Input& input)
{
    double rates = 0;
    int entries = 0;
    int perfect = 0;
    int maxCombo = 0;
    for (const auto* half : { &input.basic, &input.fresh }) {
        for (const B100Entry& entry : *half) {
            rates += entry.record.score;
            ++entries;
            perfect += entry.record.score == 100.0 ? 1 : 0;
            maxCombo += entry.record.maxCombo && entry.record.score != 100.0 ? 1 : 0;
        }
    }
    return { {
        { B100Texts::basicSubtotal(), statisticText(subtotal(input.basic)) },
        { B100Texts::freshSubtotal(), statisticText(subtotal(input.fresh)) },
        { B100Texts::entryLine(),
            statisticText(b100EntryLine(input.basic)) + QStringLiteral(" / ")
                + statisticText(b100EntryLine(input.fresh)) },
        { B100Texts::averageRate(),
            entries > 0 ? statisticText(rates / entries) + QLatin1Char('%') : QStringLiteral("—") },
        { QStringLiteral("PERFECT"), QString::number(perfect) },
        { QStringLiteral("MAX COMBO"), QString::number(maxCombo) },
    } };
}

} // namespace djmax::ui
