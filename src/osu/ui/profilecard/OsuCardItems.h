#pragma once

#include "osu/ui/profilecard/OsuCardModel.h"

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QVariantMap>

#include <optional>
#include <string>

namespace osu::ui {

/// What the controls panel shows: each control's state and text, decided here.
struct OsuCardControlsView {
    int theme = 0;
    int layout = 0;
    /// The effective ruleset, whose mode chip is selected; the chips are usable while no fetch runs.
    int ruleset = 0;
    bool modesEnabled = true;
    bool scoreChecked = false;
    bool scoreEnabled = false;
    /// The representative score's chooser shows while the score is shown; "BP3 <title>".
    bool scorePicker = false;
    std::string scoreValue;
    bool showCover = true;
    bool defaultSelected = true;
    /// "指定bid曲绘" shows once a bid's artwork was found.
    bool bidChip = false;
    bool bidSelected = false;
    std::string bestValue;
    std::string bidText;
    std::string bidButton;
    bool bidEnabled = false;
    std::string bidMessage;
    bool localInUse = false;
    bool showDate = false;
    bool reloadEnabled = true;
    /// The two choosers start again closed and empty when this changes: authorisation and ruleset.
    std::string pickerKey;

    friend bool operator==(const OsuCardControlsView&, const OsuCardControlsView&) = default;
};

/// What the controls read besides the settings and the derived card.
struct OsuCardControlFacts {
    const OsuCardFetch* fetch = nullptr;
    std::string authKey;
    std::int32_t ruleset = 0;
    std::optional<std::string> bidArtwork;
    std::optional<std::string> bidMessage;
    bool fetchLoading = false;
    bool bidLoading = false;
};

[[nodiscard]] OsuCardControlsView osuCardControls(
    const OsuCardSettings& settings, const OsuCardDerived& card, const OsuCardControlFacts& facts);

/// The page's rows, between the room's header and clearance: the fetch message when there is one; the preview and the
/// export actions once the card has data, else the empty row (a placeholder while busy, the status panel otherwise);
/// then the controls, always.
struct OsuCardPage {
    std::optional<std::string> message;
    bool ready = false;
    bool busy = false;
    OsuCardControlsView controls;
    /// The private server is the score source: the card, official only, shows its notice alone.
    bool privateSource = false;
};

[[nodiscard]] QList<design::KeyedItem> osuCardItems(const OsuCardPage& page);

/// The controls as the panel's payload.
[[nodiscard]] QVariantMap controlsPayload(const OsuCardControlsView& controls);

} // namespace osu::ui
