#include "account/events/EventCatalog.h"

#include "account/AccountError.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/events/EventTexts.h"

#include "core/PathSegment.h"
#include "core/async/Clock.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace account::events {

using core::json::Value;

EventCatalog::EventCatalog(PanelContext& context)
    : context_(context)
{
}

void EventCatalog::reconcile()
{
    const EventsState& state = context_.state;
    const LoadKey load { context_.userId(), state.selected, state.refreshCount, state.historyPage, state.period,
        state.activityPage };
    if (loadKey_ != load) {
        loadKey_ = load;
        runLoadCycle();
    }
}

void EventCatalog::stop()
{
    ++loadToken_;
}

void EventCatalog::runLoadCycle()
{
    if (loadAlive_) {
        *loadAlive_ = false;
    }
    auto alive = std::make_shared<bool>(true);
    loadAlive_ = alive;
    const std::int32_t token = ++loadToken_;
    context_.state.loading = true;
    load(alive, [this, token](std::exception_ptr failure) {
        EventsState& state = context_.state;
        if (failure) {
            state.errorText = context_.failureText(failure, GENERAL_FAILURE);
            state.loaded = true;
        } else {
            state.errorText.reset();
        }
        if (loadToken_ == token) {
            state.loading = false;
        }
        context_.notify();
    });
}

void EventCatalog::load(std::shared_ptr<bool> alive, PanelContext::Done done)
{
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = context_.params.user;
    const bool can = context_.params.canParticipate;
    const std::string page = std::to_string(context_.state.activityPage);
    const std::string period = context_.state.period;
    const AccountHttp guest = context_.collaborators.guestHttp;
    context_.launch(
        alive,
        [service, user, can, page, period, guest] {
            const std::string tail = core::pathSegment(period) + "/page/" + page;
            if (user) {
                return requireObject(eventRequest(*service, user, can, "/v1/me/events/catalog/" + tail, "GET", {}));
            }
            return requireObject(guest.request("/v1/events/catalog/" + tail, "GET", std::nullopt, std::nullopt));
        },
        [this, alive, done, period](Value answer) {
            EventsState& state = context_.state;
            const Value* pages = answer.find("pages");
            state.pages = pages == nullptr ? 1 : saturatedInt(jsonNumber(&answer, "pages").value_or(0));
            state.serverNowAtLoad = saturatedLong(jsonNumber(&answer, "server_now").value_or(0));
            state.serverNowAt = context_.collaborators.clock.monotonicMillis();
            const std::set<std::string>& removed = removed_[period];
            state.catalogItems.clear();
            for (const Value* item : objectsIn(&answer, "items")) {
                if (!removed.contains(jsonText(item, "id"))) {
                    state.catalogItems.push_back(*item);
                }
            }
            if (core::text::isBlank(state.selected) || state.selectedItem() == nullptr) {
                const std::string first
                    = state.catalogItems.empty() ? std::string() : jsonText(state.catalogItems.front(), "id");
                if (first != state.selected) {
                    select(first);
                }
            }
            context_.notify();
            if (*alive) {
                loadDetail(alive, done);
            }
        },
        done);
}

void EventCatalog::loadDetail(std::shared_ptr<bool> alive, PanelContext::Done done)
{
    EventsState& state = context_.state;
    const Value* current = state.selectedItem();
    const std::string phase = jsonText(current, "phase");
    if (!context_.params.user || core::text::isBlank(state.selected)
        || ((phase == "ended" || phase == "withdrawn") && !jsonTrue(current, "participated"))) {
        state.detail.reset();
        state.history.reset();
        state.loaded = true;
        done(nullptr);
        return;
    }
    AccountService* service = &context_.collaborators.service;
    const std::optional<AccountUser> user = context_.params.user;
    const bool can = context_.params.canParticipate;
    const std::string selected = state.selected;
    const std::int32_t history = state.historyPage;
    const std::string path = "/v1/me/events/" + core::pathSegment(selected);
    // A history page holds older rounds only: the participant, the current round and its
    // submissions always come from the event's own document, asked for on every page.
    context_.launch(
        alive, [service, user, can, path] { return requireObject(eventRequest(*service, user, can, path, "GET", {})); },
        [this, alive, done, service, user, can, path, history](Value answer) {
            context_.state.detail = std::move(answer);
            if (history == 0) {
                context_.state.history.reset();
                context_.state.loaded = true;
                done(nullptr);
                return;
            }
            context_.launch(
                alive,
                [service, user, can, path, history] {
                    return requireObject(
                        eventRequest(*service, user, can, path + "/history/" + std::to_string(history), "GET", {}));
                },
                [this, done](Value page) {
                    context_.state.history = std::move(page);
                    context_.state.loaded = true;
                    done(nullptr);
                },
                done);
        },
        [this, done, selected](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const AccountError& error) {
                if (error.status() != 404) {
                    done(failure);
                    return;
                }
            } catch (...) {
                done(failure);
                return;
            }
            // Asked again it would answer 404 again: the panel forgets the event for good.
            EventsState& shown = context_.state;
            removed_[shown.period].insert(selected);
            std::erase_if(shown.catalogItems, [&](const Value& item) { return jsonText(item, "id") == selected; });
            select({});
            shown.noticeText = REMOVED_NOTICE;
            shown.detail.reset();
            shown.loaded = true;
            done(nullptr);
        });
}

void EventCatalog::select(const std::string& id)
{
    EventsState& state = context_.state;
    state.selected = id;
    state.detail.reset();
    state.history.reset();
    state.pointPage = 0;
    state.historyPage = 0;
    state.points.reset();
    state.pointsError.reset();
    state.rulesOpen = false;
    state.verifyQq.clear();
    state.verifyCode.clear();
}

void EventCatalog::choosePeriod(const std::string& period)
{
    EventsState& state = context_.state;
    if (state.busy || period == state.period) {
        return;
    }
    state.period = period;
    state.activityPage = 0;
    select({});
    context_.notify();
}

void EventCatalog::chooseEvent(const std::string& id)
{
    if (context_.state.busy || id == context_.state.selected) {
        return;
    }
    select(id);
    context_.notify();
}

void EventCatalog::requestRefresh()
{
    ++context_.state.refreshCount;
    context_.notify();
}

void EventCatalog::previousPage()
{
    EventsState& state = context_.state;
    if (state.activityPage >= 1 && !state.busy && !state.loading) {
        --state.activityPage;
        context_.notify();
    }
}

void EventCatalog::nextPage()
{
    EventsState& state = context_.state;
    if (state.activityPage + 1 < state.pages && !state.busy && !state.loading) {
        ++state.activityPage;
        context_.notify();
    }
}

void EventCatalog::newerHistory()
{
    EventsState& state = context_.state;
    if (state.historyPage >= 1 && !state.busy && !state.loading) {
        --state.historyPage;
        context_.notify();
    }
}

void EventCatalog::olderHistory()
{
    EventsState& state = context_.state;
    const bool more = jsonTrue(state.historyDocument(), "has_more");
    if (more && !state.busy && !state.loading) {
        ++state.historyPage;
        context_.notify();
    }
}

} // namespace account::events
