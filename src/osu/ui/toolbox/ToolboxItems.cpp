#include "osu/ui/toolbox/ToolboxItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/toolbox/OptionsItems.h"
#include "osu/ui/toolbox/OsuToolboxTexts.h"

#include "core/text/Whitespace.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

namespace {

using engine::ToolStage;

QString toolboxText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

bool busy(const ToolboxState& state)
{
    return state.stage != ToolStage::Idle;
}

QVariantMap inputPayload(const ToolboxState& state)
{
    return {
        { QStringLiteral("text"), toolboxText(state.input) },
        { QStringLiteral("busy"), busy(state) },
        { QStringLiteral("analyseLabel"),
            state.stage == ToolStage::Downloading ? OsuToolboxTexts::downloadingShort() : OsuToolboxTexts::analyse() },
        { QStringLiteral("note"), OsuToolboxTexts::bidNote(toolboxText(state.siteHost)) },
    };
}

QString displayName(const BeatmapFile& file)
{
    return core::text::isBlank(file.header.version) ? toolboxText(file.name) : toolboxText(file.header.version);
}

QVariantMap difficultiesPayload(const ToolboxState& state)
{
    const auto count = static_cast<std::int32_t>(state.difficulties.size());
    const bool current = state.selected >= 0 && state.selected < count;
    QVariantList rows;
    for (std::int32_t i = 0; i < count; ++i) {
        const BeatmapFile& file = state.difficulties[static_cast<std::size_t>(i)];
        const QString keys = QString::number(file.header.keys);
        rows.append(QVariantMap {
            { QStringLiteral("index"), i },
            { QStringLiteral("badge"), keys + QLatin1Char('K') },
            { QStringLiteral("name"), displayName(file) },
            { QStringLiteral("mapper"),
                core::text::isBlank(file.header.creator) ? QString()
                                                         : OsuToolboxTexts::mapper(toolboxText(file.header.creator)) },
            { QStringLiteral("selected"), i == state.selected },
            { QStringLiteral("description"), keys + QStringLiteral("K ") + toolboxText(file.header.version) },
        });
    }
    return {
        { QStringLiteral("title"),
            current ? OsuToolboxTexts::currentDifficulty(
                displayName(state.difficulties[static_cast<std::size_t>(state.selected)]))
                    : OsuToolboxTexts::selectDifficulty() },
        { QStringLiteral("note"), OsuToolboxTexts::difficultyCount(toolboxText(state.sourceLabel), count) },
        { QStringLiteral("current"), current },
        { QStringLiteral("busy"), busy(state) },
        { QStringLiteral("loadCount"), state.loadCount },
        { QStringLiteral("rows"), rows },
    };
}

QVariantMap introPayload()
{
    return {
        { QStringLiteral("title"), OsuToolboxTexts::introTitle() },
        { QStringLiteral("steps"),
            QStringList {
                OsuToolboxTexts::introInput(), OsuToolboxTexts::introImport(), OsuToolboxTexts::introResult() } },
        { QStringLiteral("sample"), OsuToolboxTexts::sample() },
        { QStringLiteral("credit"), OsuToolboxTexts::credit() },
    };
}

} // namespace

std::string stageText(ToolStage stage, const std::string& siteHost)
{
    switch (stage) {
    case ToolStage::Downloading:
        return OsuToolboxTexts::downloadingFrom(QString::fromStdString(siteHost)).toStdString();
    case ToolStage::Reading:
        return OsuToolboxTexts::readingFile().toStdString();
    default:
        return OsuToolboxTexts::analysing().toStdString();
    }
}

QList<design::KeyedItem> toolboxItems(const ToolboxState& state)
{
    QList<design::KeyedItem> body;
    body.reserve(static_cast<qsizetype>(5 + state.resultItems.size()));
    body.append({ QStringLiteral("osu-input"), QStringLiteral("input"), inputPayload(state) });
    const bool rerun = !state.difficulties.empty() && state.selected >= 0;
    body.append({ QStringLiteral("osu-options"), QStringLiteral("options"), optionsPayload(state.options, rerun) });
    if (state.error) {
        body.append({ QStringLiteral("osu-error"), QStringLiteral("error"),
            QVariantMap { { QStringLiteral("message"), toolboxText(*state.error) },
                { QStringLiteral("retry"), state.canRetry } } });
    }
    if (state.difficulties.size() > 1) {
        body.append({ QStringLiteral("osu-diffs"), QStringLiteral("diffs"), difficultiesPayload(state) });
    }
    if (state.hasResult) {
        for (const design::KeyedItem& item : state.resultItems) {
            body.append(item);
        }
    } else if (busy(state)) {
        body.append({ QStringLiteral("osu-loading"), QStringLiteral("loading"),
            toolboxText(stageText(state.stage, state.siteHost)) });
    } else if (state.difficulties.size() <= 1) {
        body.append({ QStringLiteral("osu-intro"), QStringLiteral("intro"), introPayload() });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
