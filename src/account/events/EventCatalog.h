#pragma once

#include "account/events/PanelContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace account::events {

/// The panel's list and its pages: the catalogue page of the chosen period (the signed-in
/// account's, or the public one of a guest), the selection, and the selected event's document
/// with its history page. Loads again whenever the user, the selection, the refresh count or a
/// page changes; an event the service answers 404 for is left out for the panel's life.
class EventCatalog {
public:
    explicit EventCatalog(PanelContext& context);

    /// Starts a load cycle if what it loads changed.
    void reconcile();
    /// The running cycle no longer ends the loading.
    void stop();
    /// Loads the catalogue page, then the selected event's document; `done` hears how it went.
    void load(std::shared_ptr<bool> alive, PanelContext::Done done);

    void choosePeriod(const std::string& period);
    void chooseEvent(const std::string& id);
    void requestRefresh();
    void previousPage();
    void nextPage();
    void newerHistory();
    void olderHistory();

private:
    using LoadKey = std::tuple<std::string, std::string, std::int32_t, std::int32_t, std::string, std::int32_t>;

    void runLoadCycle();
    void loadDetail(std::shared_ptr<bool> alive, PanelContext::Done done);
    /// A new selection, with what belongs to the old one started again.
    void select(const std::string& id);

    PanelContext& context_;
    // Ids the service answered 404 for, per period, for the panel's life: never selected again.
    std::map<std::string, std::set<std::string>> removed_;
    std::optional<LoadKey> loadKey_;
    std::shared_ptr<bool> loadAlive_;
    std::int32_t loadToken_ = 0;
};

} // namespace account::events
