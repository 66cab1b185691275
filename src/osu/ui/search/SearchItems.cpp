#include "osu/ui/search/SearchItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/search/OsuSearchTexts.h"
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
            { QStringLiteral("label"), OsuSearchTexts::allModes() }, { QStringLiteral("sub"), QVariant() } });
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
        { QStringLiteral("placeholder"), OsuSearchTexts::placeholder() },
        { QStringLiteral("filterLabel"), text(filterButtonText(count)) },
        { QStringLiteral("filterCount"), count },
        { QStringLiteral("filterSummary"), text(activeFiltersText(input.filters)) },
        { QStringLiteral("modes"), searchModeTabs() },
        { QStringLiteral("mode"), text(modeTabValue(input.filters)) },
        { QStringLiteral("searchShown"), input.configured },
        { QStringLiteral("searchEnabled"), possible },
        { QStringLiteral("searchLabel"), input.searching ? OsuSearchTexts::searchAgain() : OsuSearchTexts::search() },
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
            status(OsuSearchTexts::signInToSearch(), QStringLiteral("outlined/key"), OsuSearchTexts::connectAccount(),
                input.ready) });
    }
    if (input.searching) {
        body.append({ QStringLiteral("osu-search-cancel"), QStringLiteral("cancel"), OsuSearchTexts::cancelSearch() });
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
            status(OsuSearchTexts::noResults(), QStringLiteral("outlined/search_off"), QString(), false) });
    }
    int index = 0;
    for (const osu::online::OsuMapset& set : input.results) {
        body.append({ QStringLiteral("osu-search-set:") + QString::number(set.id), QStringLiteral("set"),
            searchRowPayload(set, input.appliedMode, index++) });
    }
    if (input.hasMore) {
        body.append({ QStringLiteral("osu-search-more"), QStringLiteral("more"),
            QVariantMap { { QStringLiteral("label"),
                              input.searching ? OsuSearchTexts::loadingMore() : OsuSearchTexts::loadMore() },
                { QStringLiteral("enabled"), !input.searching && input.configured } } });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
