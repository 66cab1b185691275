#pragma once

#include "djmax/ui/chrome/HomeItems.h"
#include "djmax/ui/chrome/LibraryItems.h"
#include "djmax/ui/chrome/ScoreItems.h"
#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
struct SteamState;
struct Snapshot;
struct RecommendationEvent;
}

namespace djmax::ui {

/// Everything a page list reads, gathered by the page's controller at build time. Pointers are
/// borrowed for the call.
struct PageInputs {
    std::string route = "home";
    std::int32_t tab = 3;
    /// The header is drawn as the list's first item.
    bool headingInList = true;
    const SteamState* steam = nullptr;
    std::string steamRegion = "cn";
    std::optional<HomeRefreshResult> refresh;
    std::int64_t now = 0;
    LibraryListState library;
    const LibrarySongs* librarySongs = nullptr;
    const std::vector<LevelGroupView>* levelGroups = nullptr;
    const Snapshot* levelSnapshot = nullptr;
    ScoreListState scores;
    const Snapshot* scoreSnapshot = nullptr;
    const ScorePresentation* presentation = nullptr;
    const std::vector<RecommendationEvent>* events = nullptr;
    bool anySnapshot = false;
};

/// The toolbox tab: one menu of the exports.
void toolboxItems(QList<design::KeyedItem>& items);

/// The personal page: the player's header and the menu groups.
void myItems(QList<design::KeyedItem>& items, const std::string& playerName);

/// The items of one page: the heading when it belongs in the list, then the page of the tab on
/// "home" or of the route elsewhere (any unknown route shows the About page), then the closing
/// spacer. Items without a key of their own get their position as key ("@3").
[[nodiscard]] QList<design::KeyedItem> pageItems(const PageInputs& inputs);

} // namespace djmax::ui
