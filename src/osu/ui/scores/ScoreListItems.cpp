#include "osu/ui/scores/ScoreListItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ScoreColors.h"
#include "osu/ui/presentation/ScoreTexts.h"
#include "osu/ui/scores/OsuScoresTexts.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/VeyraOnline.h"

#include "core/DecimalText.h"

#include <QVariantList>

namespace osu::ui {

namespace {

using design::KeyedItem;
using osu::online::formatOptionalDecimal;
using osu::online::Ruleset;

[[nodiscard]] QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

[[nodiscard]] QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

[[nodiscard]] const char* modeName(Ruleset mode)
{
    switch (mode) {
    case Ruleset::Taiko:
        return "Taiko";
    case Ruleset::Catch:
        return "Catch";
    case Ruleset::Mania:
        return "Mania";
    case Ruleset::Osu:
    default:
        return "Osu";
    }
}

[[nodiscard]] QVariantMap option(const char* value, const QString& label)
{
    return { { QStringLiteral("value"), QString::fromUtf8(value) }, { QStringLiteral("label"), label },
        { QStringLiteral("sub"), QVariant() } };
}

[[nodiscard]] QVariantMap tabs(QVariantList options, const char* selected)
{
    return { { QStringLiteral("options"), std::move(options) },
        { QStringLiteral("selected"), QString::fromUtf8(selected) } };
}

[[nodiscard]] KeyedItem status(
    const char* key, const QString& message, const QString& icon, const QString& action, bool actionEnabled)
{
    return { QString::fromUtf8(key), QStringLiteral("status"),
        QVariantMap { { QStringLiteral("text"), message }, { QStringLiteral("icon"), icon },
            { QStringLiteral("action"), action }, { QStringLiteral("actionEnabled"), actionEnabled } } };
}

[[nodiscard]] QVariant optionalNumber(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

[[nodiscard]] QString argb(std::uint32_t color)
{
    return QString::asprintf("#%08X", color);
}

void addSkeletons(QList<KeyedItem>& items)
{
    for (int i = 0; i < 3; ++i) {
        items.append({ QStringLiteral("osu-skeleton:%1").arg(i), QStringLiteral("skeleton"), QVariant() });
    }
}

const QString kKeyIcon = QStringLiteral("outlined/key");
const QString kInfoIcon = QStringLiteral("outlined/info");

} // namespace

QString scoreRowKey(bool privateActive, Ruleset mode, bool recent, std::optional<std::int64_t> id, std::int32_t index)
{
    QString key = QStringLiteral("osu-score:");
    key += QLatin1String(sourceWord(privateActive));
    key += QLatin1Char(':');
    key += QLatin1String(modeName(mode));
    key += recent ? QLatin1String(":true:") : QLatin1String(":false:");
    key += id ? QString::number(*id) : QStringLiteral("null");
    key += QLatin1Char(':');
    key += QString::number(index);
    return key;
}

ScoreRowSizes scoreRowSizes(double width)
{
    if (width < 340) {
        return { true, 24, 16 };
    }
    return { false, 29, 19 };
}

QVariantMap playerOverviewPayload(const osu::online::OsuPlayer& player, const ScoreListInput& input)
{
    const std::string word = sourceWord(input.privateActive);
    const osu::online::Ruleset mode = input.mode;
    const osu::ui::TierBrush tier = rankTierColors(player.rank, player.rankPercent, 0);
    const bool tiered = tier.top != 0 || tier.bottom != 0;
    const bool spinning = input.loading && !input.loadingMore;
    QString subtitle = input.privateActive ? OsuScoresTexts::privateSource() : OsuScoresTexts::officialSource();
    subtitle += QStringLiteral(" · ");
    subtitle += text(osu::online::label(mode));
    subtitle += QStringLiteral(" · ");
    subtitle += player.country ? text(*player.country) : OsuScoresTexts::unknownCountry();
    return {
        { QStringLiteral("name"), text(player.name) },
        { QStringLiteral("avatar"), text(player.avatar.value_or(std::string())) },
        { QStringLiteral("avatarDescription"), OsuScoresTexts::avatarDescription() },
        { QStringLiteral("mode"), osu::online::indexOf(mode) },
        { QStringLiteral("subtitle"), subtitle },
        { QStringLiteral("ppKey"), text(word + ":" + core::decimalText(player.id) + ":" + std::string(apiName(mode))) },
        { QStringLiteral("pp"), optionalNumber(player.pp) },
        { QStringLiteral("ppText"), text(formatOptionalDecimal(player.pp, 2)) },
        // Shown as it is: no figure to count, or a refresh over data already shown.
        { QStringLiteral("ppInstant"), !player.pp || input.updating },
        { QStringLiteral("ppUnit"), QStringLiteral("PP") },
        { QStringLiteral("rankLabel"), OsuScoresTexts::globalRank() },
        { QStringLiteral("rankText"), text(rankText(player.rank)) },
        { QStringLiteral("rankTiered"), tiered },
        { QStringLiteral("rankTop"), tiered ? argb(tier.top) : QString() },
        { QStringLiteral("rankBottom"), tiered ? argb(tier.bottom) : QString() },
        { QStringLiteral("countryRankLabel"), OsuScoresTexts::countryRank() },
        { QStringLiteral("countryRankText"), text(rankText(player.countryRank)) },
        { QStringLiteral("accuracyLabel"), OsuScoresTexts::accuracy() },
        { QStringLiteral("accuracyText"), text(formatOptionalDecimal(player.accuracy, 2) + "%") },
        { QStringLiteral("playsLabel"), OsuScoresTexts::plays() },
        { QStringLiteral("playsText"), text(countText(player.plays)) },
        { QStringLiteral("refreshEnabled"), !input.loading },
        { QStringLiteral("refreshDescription"), spinning ? OsuScoresTexts::refreshing() : OsuScoresTexts::refresh() },
        { QStringLiteral("spinning"), spinning },
    };
}

QVariantMap scoreRowPayload(
    const osu::online::OsuScore& score, std::int32_t index, const ScoreListInput& input, const ScoreCardKey& card)
{
    const osu::online::OsuMap& map = score.map;
    const bool privateRow = input.privateActive;
    bool checkFailed = false;
    if (privateRow && input.checkFailed != nullptr) {
        checkFailed = input.checkFailed->contains(osu::online::VeyraOnline::artworkKey(map));
    }
    std::string byline = map.creator;
    byline += " · ";
    byline += map.version;
    std::string identity = map.id ? core::decimalText(*map.id) : std::string("null");
    identity += ':';
    identity += map.md5.value_or("null");
    return {
        { QStringLiteral("card"), QVariant::fromValue(card) },
        { QStringLiteral("index"), index },
        { QStringLiteral("rank"), input.recent ? QString() : QStringLiteral("#%1").arg(index + 1) },
        { QStringLiteral("title"), text(mapTitle(map.title)) },
        { QStringLiteral("byline"), text(byline) },
        { QStringLiteral("stars"), optionalNumber(map.stars) },
        { QStringLiteral("ppLabel"), QStringLiteral("PP") },
        { QStringLiteral("ppText"), text(formatOptionalDecimal(score.pp, 2)) },
        { QStringLiteral("accuracyText"), text(formatOptionalDecimal(score.accuracy, 2) + "%") },
        { QStringLiteral("comboText"), text(countText(score.combo) + " combo") },
        { QStringLiteral("grade"), text(score.grade) },
        { QStringLiteral("mods"), text(score.mods) },
        { QStringLiteral("modeText"), text(modeLabel(score.mode)) },
        { QStringLiteral("timeText"), input.recent && score.time ? text(playTimeText(*score.time)) : QString() },
        { QStringLiteral("cover"), text(map.cover.value_or(std::string())) },
        { QStringLiteral("privateServer"), map.provider == "veyra" },
        // Official rows never retry: they pass no failure callback and draw no button.
        { QStringLiteral("retry"), privateRow },
        { QStringLiteral("checkFailed"), checkFailed },
        { QStringLiteral("mapIdentity"), text(identity) },
        { QStringLiteral("animate"), !input.updating },
        { QStringLiteral("retryName"), OsuScoresTexts::retryArtwork() },
    };
}

QList<KeyedItem> scoreListItems(const ScoreListInput& input)
{
    static const std::vector<osu::online::OsuScore> none;
    const std::vector<osu::online::OsuScore>& scores = input.scores != nullptr ? *input.scores : none;
    QList<KeyedItem> items;
    items.reserve(static_cast<qsizetype>(scores.size()) + 8);
    if (input.hasPrivate) {
        items.append({ QStringLiteral("osu-score-source"), QStringLiteral("source"),
            tabs({ option("official", OsuScoresTexts::officialSource()),
                     option("veyra", OsuScoresTexts::privateSource()) },
                input.privateActive ? "veyra" : "official") });
    }
    QVariantList tiles;
    for (const Ruleset mode : osu::online::kRulesets) {
        tiles.append(QVariantMap { { QStringLiteral("value"), osu::online::indexOf(mode) },
            { QStringLiteral("label"), text(osu::online::label(mode)) },
            { QStringLiteral("selected"), mode == input.mode } });
    }
    items.append({ QStringLiteral("osu-ruleset"), QStringLiteral("rulesets"), tiles });

    if (!input.ready) {
        items.append({ QStringLiteral("osu-cache-loading"), QStringLiteral("cacheLoading"), QVariant() });
        return pageItems(std::move(items));
    }
    if (!input.configured && !input.player) {
        items.append(status("osu-config-required",
            input.privateActive ? OsuScoresTexts::privateConfigRequired() : OsuScoresTexts::officialConfigRequired(),
            kKeyIcon, OsuScoresTexts::connectAccount(), input.ready));
        return pageItems(std::move(items));
    }
    if (!input.player) {
        if (input.loading) {
            items.append(
                { QStringLiteral("osu-player-loading"), QStringLiteral("note"), OsuScoresTexts::refreshing() });
            addSkeletons(items);
        } else {
            items.append(status("osu-player-required",
                input.privateActive ? OsuScoresTexts::privatePlayerRequired()
                                    : OsuScoresTexts::officialPlayerRequired(),
                kKeyIcon, OsuScoresTexts::connectAccount(), true));
        }
        return pageItems(std::move(items));
    }

    items.append(
        { QStringLiteral("osu-player"), QStringLiteral("player"), playerOverviewPayload(*input.player, input) });
    items.append({ QStringLiteral("osu-score-kind"), QStringLiteral("kind"),
        tabs({ option("best", OsuScoresTexts::bestScores()), option("recent", OsuScoresTexts::recentScores()) },
            input.recent ? "recent" : "best") });
    const bool firstLoad = input.loading && !input.updatedAt;
    if (scores.empty() && firstLoad) {
        addSkeletons(items);
    }
    const std::string source = sourceWord(input.privateActive);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const osu::online::OsuScore& score = scores[i];
        const ScoreCardKey card
            = scoreCardKey(input.account, input.auth, source, input.mode, input.recent, score, index);
        items.append({ scoreRowKey(input.privateActive, input.mode, input.recent, score.id, index),
            QStringLiteral("score"), scoreRowPayload(score, index, input, card) });
    }
    if (scores.empty() && !firstLoad) {
        items.append(status("osu-scores-empty", OsuScoresTexts::noScores(), kInfoIcon, QString(), false));
    }
    if (input.privateActive && !scores.empty()) {
        items.append({ QStringLiteral("vey-ra-limit"), QStringLiteral("note"), OsuScoresTexts::privateLimit() });
    }
    if (!scores.empty() && input.hasMore) {
        items.append({ QStringLiteral("osu-scores-more"), QStringLiteral("more"),
            QVariantMap { { QStringLiteral("label"),
                              input.loadingMore ? OsuScoresTexts::loadingMore() : OsuScoresTexts::loadMore() },
                { QStringLiteral("enabled"), !input.loading } } });
    }
    return pageItems(std::move(items));
}

} // namespace osu::ui
