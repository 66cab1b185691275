#include "osu/ui/search/SearchItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/search/SearchTexts.h"

#include <QString>

namespace osu::ui {

namespace {

[[nodiscard]] QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

[[nodiscard]] QVariantMap status(const QString& message, const QString& icon, const QString& action, bool enabled)
{
    return { { QStringLiteral("text"), message }, { QStringLiteral("icon"), icon },
        { QStringLiteral("action"), action }, { QStringLiteral("actionEnabled"), enabled } };
}

} // namespace

const QVariantList& searchModeTabs()
{
    static const QVariantList tabs = [] {
        QVariantList list;
        list.append(QVariantMap { { QStringLiteral("value"), QStringLiteral("all") },
            { QStringLiteral("label"), QStringLiteral("全部") }, { QStringLiteral("sub"), QVariant() } });
        for (const osu::online::Ruleset mode : osu::online::kRulesets) {
            list.append(QVariantMap { { QStringLiteral("value"), text(osu::online::apiName(mode)) },
                { QStringLiteral("label"), text(osu::online::label(mode)) }, { QStringLiteral("sub"), QVariant() } });
        }
        return list;
    }();
    return tabs;
}

QVariantMap searchFormPayload(const SearchPageInput& input)
{
    const std::int32_t count = sheetFilterCount(input.filters);
    const bool possible = input.configured && input.ready;
    return {
        { QStringLiteral("query"), text(input.query) },
        { QStringLiteral("placeholder"), QStringLiteral("曲名、作者、bid 或官方谱面链接") },
        { QStringLiteral("filterLabel"), text(filterButtonText(count)) },
        { QStringLiteral("filterCount"), count },
        { QStringLiteral("filterSummary"), text(activeFiltersText(input.filters)) },
        { QStringLiteral("modes"), searchModeTabs() },
        { QStringLiteral("mode"), text(modeTabValue(input.filters)) },
        { QStringLiteral("searchShown"), input.configured },
        { QStringLiteral("searchEnabled"), possible },
        { QStringLiteral("searchLabel"), input.searching ? QStringLiteral("重新搜索") : QStringLiteral("搜索") },
    };
}

QVariantMap searchRowPayload(const osu::online::OsuMapset& set, std::optional<osu::online::Ruleset> mode, int index)
{
    return {
        { QStringLiteral("id"), QVariant::fromValue<qint64>(set.id) },
        { QStringLiteral("index"), index },
        { QStringLiteral("title"), text(set.title) },
        { QStringLiteral("byline"), text(searchRowByline(set)) },
        { QStringLiteral("line"), text(searchRowLine(set, mode)) },
        { QStringLiteral("cover"), set.cover ? text(*set.cover) : QString() },
    };
}

QList<design::KeyedItem> searchItems(const SearchPageInput& input)
{
    QList<design::KeyedItem> body;
    body.reserve(static_cast<qsizetype>(input.results.size()) + 8);
    body.append({ QStringLiteral("osu-search-form"), QStringLiteral("form"), searchFormPayload(input) });
    if (!input.configured) {
        body.append({ QStringLiteral("osu-search-config"), QStringLiteral("status"),
            status(QStringLiteral("通过 osu! 官网授权后搜索谱面"), QStringLiteral("outlined/key"),
                QStringLiteral("连接账号"), input.ready) });
    }
    if (input.searching) {
        body.append({ QStringLiteral("osu-search-cancel"), QStringLiteral("cancel"), QStringLiteral("取消搜索") });
    }
    if (input.message) {
        body.append({ QStringLiteral("osu-search-message"), QStringLiteral("note"), text(*input.message) });
    }
    const bool empty = input.results.empty();
    if (input.searching && empty) {
        for (int i = 0; i < 3; ++i) {
            body.append({ QStringLiteral("osu-search-skeleton:%1").arg(i), QStringLiteral("skeleton"), QVariant() });
        }
    }
    if (input.searched && !input.searching && !empty) {
        body.append({ QStringLiteral("osu-search-summary"), QStringLiteral("note"),
            text(searchSummary(input.results.size(), input.total)) });
    }
    if (input.searched && !input.searching && empty) {
        body.append({ QStringLiteral("osu-search-empty"), QStringLiteral("status"),
            status(QStringLiteral("没有找到匹配谱面，可以更换关键词或模式。"), QStringLiteral("outlined/search_off"),
                QString(), false) });
    }
    int index = 0;
    for (const osu::online::OsuMapset& set : input.results) {
        body.append({ QStringLiteral("osu-search-set:") + QString::number(set.id), QStringLiteral("set"),
            searchRowPayload(set, input.appliedMode, index++) });
    }
    if (input.hasMore) {
        body.append({ QStringLiteral("osu-search-more"), QStringLiteral("more"),
            QVariantMap {
                { QStringLiteral("label"), input.searching ? QStringLiteral("加载中…") : QStringLiteral("加载更多") },
                { QStringLiteral("enabled"), !input.searching && input.configured } } });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
