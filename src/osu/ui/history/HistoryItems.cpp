#include "osu/ui/history/HistoryItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/history/OsuHistoryTexts.h"

#include "osu/engine/HistoryEntry.h"

#include "core/text/Whitespace.h"
#include "ui/design/DateTimeText.h"

#include <QColor>
#include <QVariantMap>

namespace osu::ui {

namespace {

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

void join(std::string& line, std::string_view part, std::string_view separator)
{
    if (!line.empty()) {
        line += separator;
    }
    line += part;
}

QVariantMap rowPayload(const HistoryRowFacts& row, std::size_t index)
{
    QVariantMap payload {
        { QStringLiteral("index"), static_cast<int>(index) },
        { QStringLiteral("label"), text(row.label) },
        { QStringLiteral("value"), text(row.value) },
        { QStringLiteral("rated"), row.fill.has_value() },
        { QStringLiteral("title"), text(row.title) },
        { QStringLiteral("detail"), text(row.detail) },
        { QStringLiteral("meta"), text(row.meta) },
    };
    if (row.fill && row.ink) {
        payload.insert(QStringLiteral("fill"), QColor::fromRgba(*row.fill));
        payload.insert(QStringLiteral("ink"), QColor::fromRgba(*row.ink));
    }
    return payload;
}

} // namespace

HistoryRowFacts historyRow(const engine::HistoryEntry& entry)
{
    const engine::Analysis& result = entry.result;
    HistoryRowFacts row;
    std::optional<double> shown;
    std::optional<double> colour;
    // NaN is not above 0: a constant that is not a number falls through to the star rating.
    if (result.sixKConst && *result.sixKConst > 0) {
        row.label = "LV";
        shown = result.sixKConst;
        colour = sixKStar(*result.sixKConst);
    } else {
        row.label = "SR";
        shown = result.star;
        colour = result.star;
    }
    row.value = shown ? formatDecimal(*shown, 2) : "—";
    if (colour) {
        row.fill = starColor(*colour);
        row.ink = starTextColor(*colour);
    }

    const engine::BeatmapMeta& meta = result.meta;
    row.title = !core::text::isBlank(meta.titleUnicode) ? meta.titleUnicode
        : !core::text::isBlank(meta.title)              ? meta.title
                                                        : OsuHistoryTexts::untitled().toStdString();
    if (!core::text::isBlank(meta.version)) {
        row.detail = "[" + meta.version + "]";
    }
    if (meta.keys >= 1) {
        join(row.detail, std::to_string(meta.keys) + "K", " ");
    }

    // Every option, as the options card names them: two analyses of one map with another
    // algorithm or MinaCalc version read apart.
    const engine::AnalysisOptions& options = entry.options;
    join(row.meta, options.algorithm, " · ");
    join(row.meta,
        std::isfinite(options.speedRate) ? rateLabel(options.speedRate) : formatDecimal(options.speedRate, 2), " · ");
    if (options.odFlag) {
        join(row.meta, *options.odFlag, " · ");
    }
    if (options.cvtFlag) {
        join(row.meta, *options.cvtFlag, " · ");
    }
    join(row.meta, "MSD " + options.etternaVersion, " · ");
    if (!core::text::isBlank(entry.source)) {
        join(row.meta, entry.source, " · ");
    }
    join(row.meta, design::formatMonthDayTime(entry.savedAt), " · ");
    return row;
}

QString historyRowKey(const engine::HistoryEntry& entry, std::size_t index)
{
    return QStringLiteral("osu-history:%1:%2").arg(entry.savedAt).arg(index);
}

QList<design::KeyedItem> historyItems(std::span<const engine::HistoryEntry> entries)
{
    QList<design::KeyedItem> body;
    body.reserve(static_cast<qsizetype>(entries.size()) + 2);
    const auto count = static_cast<int>(entries.size());
    body.append({ QStringLiteral("osu-history-summary"), QStringLiteral("summary"),
        QVariantMap {
            { QStringLiteral("count"), count },
            { QStringLiteral("heading"), OsuHistoryTexts::summaryHeading(count) },
            { QStringLiteral("note"), OsuHistoryTexts::summaryNote() },
            { QStringLiteral("clearEnabled"), count > 0 },
        } });
    if (entries.empty()) {
        body.append({ QStringLiteral("osu-history-empty"), QStringLiteral("empty"), OsuHistoryTexts::empty() });
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        body.append({ historyRowKey(entries[i], i), QStringLiteral("row"), rowPayload(historyRow(entries[i]), i) });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
