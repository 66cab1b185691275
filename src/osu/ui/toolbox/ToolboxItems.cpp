#include "osu/ui/toolbox/ToolboxItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/toolbox/OptionsItems.h"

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
            state.stage == ToolStage::Downloading ? QStringLiteral("下载中…") : QStringLiteral("分析") },
        { QStringLiteral("note"),
            QStringLiteral("bid 方式从 ") + toolboxText(state.siteHost)
                + QStringLiteral(" 下载单个难度 · 谱面集请导入 .osz") },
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
                                                         : QStringLiteral("谱师 ") + toolboxText(file.header.creator) },
            { QStringLiteral("selected"), i == state.selected },
            { QStringLiteral("description"), keys + QStringLiteral("K ") + toolboxText(file.header.version) },
        });
    }
    return {
        { QStringLiteral("title"),
            current ? QStringLiteral("当前难度 · ")
                    + displayName(state.difficulties[static_cast<std::size_t>(state.selected)])
                    : QStringLiteral("选择难度") },
        { QStringLiteral("note"),
            toolboxText(state.sourceLabel) + QStringLiteral(" · ") + QString::number(count)
                + QStringLiteral(" 个 mania 难度") },
        { QStringLiteral("current"), current },
        { QStringLiteral("busy"), busy(state) },
        { QStringLiteral("loadCount"), state.loadCount },
        { QStringLiteral("rows"), rows },
    };
}

QVariantMap introPayload()
{
    return {
        { QStringLiteral("title"), QStringLiteral("osu!mania 谱面分析") },
        { QStringLiteral("steps"),
            QStringList { QStringLiteral("输入 bid 或谱面链接（链接需带难度编号，如 …#mania/4094064）"),
                QStringLiteral("或导入本地 .osu 单个难度、.osz 谱面集"),
                QStringLiteral("得到难度估计、键型构成、Etterna MSD 与难度曲线") } },
        { QStringLiteral("sample"), QStringLiteral("试试示例 · bid 4094064") },
        { QStringLiteral("credit"),
            QStringLiteral("分析在本机离线完成：星级由 rosu-pp-js（MIT）计算，其余数值为本应用的估算。") },
    };
}

} // namespace

std::string stageText(ToolStage stage, const std::string& siteHost)
{
    switch (stage) {
    case ToolStage::Downloading:
        return "正在从 " + siteHost + " 下载谱面…";
    case ToolStage::Reading:
        return "正在读取谱面文件…";
    default:
        return "正在分析…";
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
