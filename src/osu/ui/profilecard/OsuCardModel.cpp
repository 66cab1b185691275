#include "osu/ui/profilecard/OsuCardModel.h"

#include "osu/online/OfficialImages.h"

#include "ui/cards/CardTheme.h"

#include "core/DecimalText.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <limits>

namespace osu::ui {

namespace {

using osu::online::OfficialImages;
using osu::online::OsuScore;

std::optional<std::string> coverOf(const OsuScore& score, const OfficialImages& hosts)
{
    return hosts.artworkUrl(score.map.cover ? std::optional<std::string_view>(*score.map.cover) : std::nullopt);
}

// Separates the parts of the render key; a unit no text of the card holds.
constexpr char kPart = '\x1F';

void appendPart(std::string& key, std::string_view part)
{
    key += part;
    key += kPart;
}

} // namespace

OsuCardLists osuCardLists(const std::vector<OsuScore>& scores, const OfficialImages& hosts)
{
    OsuCardLists lists;
    lists.choices.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const osu::online::OsuMap& map = scores[i].map;
        std::string subtitle = "BP";
        subtitle += core::decimalText(static_cast<std::int64_t>(i) + 1);
        subtitle += " · ";
        subtitle += map.creator;
        subtitle += " · ";
        subtitle += map.version;
        lists.choices.push_back(
            { core::decimalText(static_cast<std::int64_t>(i)), map.title, std::move(subtitle), map.artist });
        if (std::optional<std::string> cover = coverOf(scores[i], hosts)) {
            if (std::find(lists.defaultCovers.begin(), lists.defaultCovers.end(), *cover)
                == lists.defaultCovers.end()) {
                lists.defaultCovers.push_back(std::move(*cover));
            }
        }
    }
    return lists;
}

std::optional<std::string> bestCover(
    const std::vector<OsuScore>& scores, std::int32_t index, const OfficialImages& hosts)
{
    if (index < 0 || static_cast<std::size_t>(index) >= scores.size()) {
        return std::nullopt;
    }
    return coverOf(scores[static_cast<std::size_t>(index)], hosts);
}

OsuCardDerived deriveOsuCard(
    const OsuCardSettings& settings, const OsuCardFacts& facts, const OsuCardLists& lists, const OfficialImages& hosts)
{
    static const std::vector<OsuScore> kNone;
    OsuCardDerived card;
    card.ready = facts.fetch != nullptr && facts.fetch->key == facts.fetchKey;
    const std::vector<OsuScore>& scores = card.ready ? facts.fetch->scores : kNone;
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(scores.size(), 1'000'000));
    card.chosenIndex = std::clamp(settings.scoreIndex, 0, std::max(0, count - 1));
    if (count > 0) {
        card.representative = &scores[static_cast<std::size_t>(card.chosenIndex)];
    }
    const std::string& source = settings.backgroundSource;
    if (source == kSourceBid) {
        card.artwork = facts.bidArtwork;
    } else if (source == kSourceBest) {
        card.artwork = bestCover(scores, settings.backgroundIndex, hosts);
    } else if (source != kSourceLocal && card.ready && !lists.defaultCovers.empty()) {
        const auto covers = static_cast<std::int64_t>(lists.defaultCovers.size());
        const std::int64_t at = ((static_cast<std::int64_t>(settings.coverSeed) % covers) + covers) % covers;
        card.artwork = lists.defaultCovers[static_cast<std::size_t>(at)];
    }
    card.options.score = settings.showScore && card.representative != nullptr;
    card.options.cover = settings.showCover
        && (card.artwork.has_value() || (source == kSourceLocal && facts.backgroundFile.has_value()));
    card.options.date = settings.showDate;
    if (!card.ready) {
        return card;
    }
    std::optional<OsuCardScore> score;
    if (card.representative != nullptr) {
        score = cardScoreOf(*card.representative, card.chosenIndex, facts.ruleset);
    }
    card.input = cardInputOf(facts.fetch->player, facts.ruleset, facts.fetch->fetchedAt, std::move(score));
    std::string key = card.input->toString();
    key += kPart;
    appendPart(key, card.options.toString());
    appendPart(key, cards::cardColors(settings.theme).label);
    appendPart(key, card.artwork.value_or(std::string()));
    appendPart(key, facts.fetch->player.avatar.value_or(std::string()));
    appendPart(key, source);
    key += facts.backgroundFile.value_or(std::string());
    card.renderKey = std::move(key);
    card.canRender = facts.fetch->reload == facts.reloadRequest && !facts.fetchLoading && !facts.bidLoading
        && facts.backgroundLoaded && !facts.backgroundImporting;
    return card;
}

osu::online::Ruleset cardRuleset(std::int32_t mode, osu::online::Ruleset scorePage)
{
    return mode >= 0 ? osu::online::rulesetFromIndex(mode) : scorePage;
}

std::string cardFetchKey(std::string_view authKey, osu::online::Ruleset ruleset)
{
    std::string key(authKey);
    key += ':';
    key += osu::online::apiName(ruleset);
    return key;
}

std::string bidDigits(std::string_view text)
{
    static constexpr std::size_t kMaxDigits = 18;
    const std::u16string units = core::text::toUtf16(text);
    std::u16string kept;
    for (const char16_t unit : units) {
        if (kept.size() < kMaxDigits && core::text::isDigit(unit)) {
            kept.push_back(unit);
        }
    }
    return core::text::fromUtf16(kept);
}

std::optional<std::int64_t> bidNumber(std::string_view text)
{
    const std::u16string units = core::text::toUtf16(core::text::trim(text));
    if (units.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char16_t unit : units) {
        const int digit = core::text::digitValue(unit);
        if (digit < 0 || value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (value <= 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace osu::ui
