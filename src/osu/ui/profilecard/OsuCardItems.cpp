/*
 * Turns the card's settings and derived data into the rows of the page in two pure steps.
 * osuCardControls first settles the state and text of the controls into a plain view, which the
 * caller places in an OsuCardPage; osuCardItems then picks the rows and passes that view through
 * controlsPayload. Nothing is stored between calls, so a change shows only when the caller builds
 * the view and the rows again.
 */
#include "osu/ui/profilecard/OsuCardItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/profilecard/OsuProfileCardTexts.h"

#include "core/DecimalText.h"
#include "core/text/Whitespace.h"

namespace osu::ui {

namespace {

QString cardItemText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Reads the fetched scores through facts.fetch without a null check, so a caller whose card is
// ready must also supply the fetch.
OsuCardControlsView osuCardControls(
    const OsuCardSettings& settings, const OsuCardDerived& card, const OsuCardControlFacts& facts)
{
    OsuCardControlsView view;
    view.theme = static_cast<int>(settings.theme);
    view.layout = static_cast<int>(settings.layout);
    view.ruleset = facts.ruleset;
    view.modesEnabled = !facts.fetchLoading;
    // The tick follows the derived card's options, not the raw settings, so it matches what the
    // card is drawn with.
    view.scoreChecked = card.options.score;
    view.scoreEnabled = card.representative != nullptr;
    view.scorePicker = card.options.score && card.representative != nullptr;
    if (view.scorePicker) {
        // chosenIndex counts from zero while the label counts from one: index 2 gives "BP3 " and
        // then the map's title.
        view.scoreValue = "BP" + core::decimalText(static_cast<std::int64_t>(card.chosenIndex) + 1) + " "
            + card.representative->map.title;
    }
    view.showCover = settings.showCover;
    const std::string& source = settings.backgroundSource;
    view.defaultSelected = source == kSourceDefault;
    // The chip depends on artwork having been found and the selection on the chosen source, so the
    // chip can show while another source is selected.
    view.bidChip = facts.bidArtwork.has_value();
    view.bidSelected = source == kSourceBid;
    if (source == kSourceBest) {
        // The order of these tests matters: ready guards the fetch pointer used last, and the sign
        // test keeps a negative index from becoming a huge unsigned one. With 5 scores, indexes 0
        // to 4 name a map and 5 or -1 reads as not chosen.
        const bool known = card.ready && settings.backgroundIndex >= 0
            && static_cast<std::size_t>(settings.backgroundIndex) < facts.fetch->scores.size();
        view.bestValue = known ? facts.fetch->scores[static_cast<std::size_t>(settings.backgroundIndex)].map.title
                               : OsuProfileCardTexts::notChosen().toStdString();
    } else {
        view.bestValue = OsuProfileCardTexts::searchBest().toStdString();
    }
    view.bidText = settings.bidText;
    view.bidButton = (facts.bidLoading ? OsuProfileCardTexts::fetchingArtwork() : OsuProfileCardTexts::useBidArtwork())
                         .toStdString();
    // A lookup needs a non-blank id and waits for both the player fetch and any lookup already
    // running.
    view.bidEnabled = !facts.fetchLoading && !facts.bidLoading && !core::text::isBlank(settings.bidText);
    view.bidMessage = facts.bidMessage.value_or(std::string());
    view.localInUse = source == kSourceLocal;
    view.showDate = settings.showDate;
    view.reloadEnabled = !facts.fetchLoading;
    // The line break keeps the two parts apart: "12" with ruleset 3 cannot give the same key as
    // "1" with ruleset 23.
    view.pickerKey = facts.authKey + "\n" + core::decimalText(facts.ruleset);
    return view;
}

// These key strings are the contract with the panel, so renaming one here means renaming it where
// the panel reads it. The note is the one entry that is fixed text instead of coming from the
// view.
QVariantMap controlsPayload(const OsuCardControlsView& c)
{
    return {
        { QStringLiteral("theme"), c.theme },
        { QStringLiteral("layout"), c.layout },
        { QStringLiteral("ruleset"), c.ruleset },
        { QStringLiteral("modesEnabled"), c.modesEnabled },
        { QStringLiteral("scoreChecked"), c.scoreChecked },
        { QStringLiteral("scoreEnabled"), c.scoreEnabled },
        { QStringLiteral("scorePicker"), c.scorePicker },
        { QStringLiteral("scoreValue"), cardItemText(c.scoreValue) },
        { QStringLiteral("showCover"), c.showCover },
        { QStringLiteral("defaultSelected"), c.defaultSelected },
        { QStringLiteral("bidChip"), c.bidChip },
        { QStringLiteral("bidSelected"), c.bidSelected },
        { QStringLiteral("bestValue"), cardItemText(c.bestValue) },
        { QStringLiteral("bidText"), cardItemText(c.bidText) },
        { QStringLiteral("bidButton"), cardItemText(c.bidButton) },
        { QStringLiteral("bidEnabled"), c.bidEnabled },
        { QStringLiteral("bidMessage"), cardItemText(c.bidMessage) },
        { QStringLiteral("localInUse"), c.localInUse },
        { QStringLiteral("showDate"), c.showDate },
        { QStringLiteral("reloadEnabled"), c.reloadEnabled },
        { QStringLiteral("pickerKey"), cardItemText(c.pickerKey) },
        { QStringLiteral("note"), OsuProfileCardTexts::cardNote() },
    };
}

QList<design::KeyedItem> osuCardItems(const OsuCardPage& page)
{
    QList<design::KeyedItem> items;
    // The notice stands alone, so this returns before any other row is added; message, ready and
    // controls are ignored here.
    if (page.privateSource) {
        items.append({ QStringLiteral("vey-ra-card-unavailable"), QStringLiteral("privateSource"),
            QVariantMap { { QStringLiteral("text"), OsuProfileCardTexts::privateSourceNote() },
                { QStringLiteral("action"), OsuProfileCardTexts::useOfficialSource() } } });
        return pageItems(std::move(items));
    }
    // The message does not replace the card: a page that is ready as well shows the message above
    // the preview.
    if (page.message) {
        items.append(
            { QStringLiteral("profile-card-message"), QStringLiteral("message"), cardItemText(*page.message) });
    }
    if (page.ready) {
        items.append({ QStringLiteral("profile-card-preview"), QStringLiteral("preview"), {} });
        items.append({ QStringLiteral("profile-card-actions"), QStringLiteral("actions"), {} });
    } else {
        items.append({ QStringLiteral("profile-card-empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("busy"), page.busy },
                { QStringLiteral("text"), OsuProfileCardTexts::cardEmpty() } } });
    }
    items.append(
        { QStringLiteral("profile-card-controls"), QStringLiteral("controls"), controlsPayload(page.controls) });
    return pageItems(std::move(items));
}

} // namespace osu::ui
