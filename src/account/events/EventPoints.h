#pragma once

#include "account/events/PanelContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace account::events {

/// The participant's points history, a page at a time: asked again while the service says it
/// is still syncing, up to five times two seconds apart, and afresh whenever the participant,
/// the page or a refresh changes.
class EventPoints {
public:
    static constexpr std::int64_t RETRY_MILLIS = 2000;
    static constexpr std::int32_t REQUESTS = 5;

    explicit EventPoints(PanelContext& context);

    void reconcile();
    void stop();
    void previousPage();
    void nextPage();

private:
    void run(std::shared_ptr<bool> alive, std::int32_t attempt);

    PanelContext& context_;
    std::optional<std::string> key_;
    PanelContext::Effect effect_;
};

} // namespace account::events
