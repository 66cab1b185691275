#include "account/community/AliasRequests.h"

#include "account/AccountError.h"
#include "account/FieldReaders.h"
#include "account/community/CommunityFailure.h"
#include "account/community/CommunityTexts.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatcher.h"
#include "core/async/Dispatchers.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace account::community {

using core::json::Value;

namespace {

// The refusals after which the service certainly stored nothing, so the body may go.
bool refusedForSure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountError& refused) {
        const std::int32_t status = refused.status();
        return status == 400 || status == 403 || status == 409 || status == 422 || status == 429;
    } catch (...) {
        return false;
    }
}

std::optional<std::string> shownTextOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return shownText(caught);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

struct AliasRequests::Shared {
    core::Dispatcher& main;
    Call call;
    std::function<std::string()> newKey;
    std::function<void()> changed;
    Song song;
    AliasRequestsState state;
};

std::vector<Value> uniqueById(std::vector<Value> records)
{
    std::vector<Value> kept;
    kept.reserve(records.size());
    std::unordered_set<std::string> seen;
    for (Value& record : records) {
        if (seen.insert(stringField(record, "id")).second) {
            kept.push_back(std::move(record));
        }
    }
    return kept;
}

AliasRequests::AliasRequests(Collaborators collaborators, Song song)
    : shared_(std::make_shared<Shared>(Shared { collaborators.main, std::move(collaborators.call),
        std::move(collaborators.newKey), std::move(collaborators.changed), std::move(song), {} }))
    , scope_(collaborators.scope.child())
{
    shared_->state.requestKey = shared_->newKey();
}

AliasRequests::~AliasRequests()
{
    scope_.cancel();
}

const AliasRequestsState& AliasRequests::state() const
{
    return shared_->state;
}

const AliasRequests::Song& AliasRequests::song() const
{
    return shared_->song;
}

bool AliasRequests::hasAccount() const
{
    return static_cast<bool>(shared_->call);
}

void AliasRequests::toggle()
{
    shared_->state.expanded = !shared_->state.expanded;
    shared_->changed();
    if (shared_->state.expanded) {
        load(0);
    }
}

void AliasRequests::setAliasText(std::string text)
{
    shared_->state.aliasText = std::move(text);
    shared_->changed();
}

void AliasRequests::setReasonText(std::string text)
{
    shared_->state.reasonText = std::move(text);
    shared_->changed();
}

std::string AliasRequests::trimmedAlias() const
{
    return std::string(core::text::trim(shared_->state.aliasText));
}

void AliasRequests::pressSubmit()
{
    AliasRequestsState& state = shared_->state;
    if (state.working) {
        return;
    }
    if (state.pendingBody) {
        submit();
        return;
    }
    if (core::text::isBlank(state.aliasText)) {
        return;
    }
    state.confirming = true;
    shared_->changed();
}

void AliasRequests::confirm()
{
    shared_->state.confirming = false;
    shared_->changed();
    submit();
}

void AliasRequests::dismiss()
{
    shared_->state.confirming = false;
    shared_->changed();
}

void AliasRequests::run(
    std::function<Value()> call, std::function<void(AliasRequestsState&, const Value*, std::exception_ptr)> applied)
{
    shared_->state.working = true;
    shared_->changed();
    std::weak_ptr<Shared> weak = shared_;
    core::Dispatcher& main = shared_->main;
    // The outcome is applied on Main only while the panel lives; a cancellation just ends the call.
    auto deliver = [weak, &main, applied](std::optional<Value> reply, std::exception_ptr failure, bool cancelled) {
        main.post([weak, applied, reply = std::move(reply), failure, cancelled] {
            const std::shared_ptr<Shared> held = weak.lock();
            if (held == nullptr) {
                return;
            }
            held->state.working = false;
            if (!cancelled) {
                applied(held->state, reply ? &*reply : nullptr, failure);
            }
            held->changed();
        });
    };
    scope_.launch(core::Dispatchers::io(), [call = std::move(call), deliver] {
        try {
            Value reply = call();
            deliver(std::move(reply), nullptr, false);
        } catch (const core::Cancelled&) {
            deliver(std::nullopt, nullptr, true);
            throw;
        } catch (...) {
            deliver(std::nullopt, std::current_exception(), false);
        }
    });
}

void AliasRequests::load(std::int32_t offset)
{
    if (!hasAccount() || shared_->state.working) {
        return;
    }
    Value body = Value::object();
    body.set("song", Value::number(shared_->song.id));
    body.set("offset", Value::number(offset));
    run([call = shared_->call, body] { return call(QUERY_PATH, body); },
        [offset](AliasRequestsState& state, const Value* reply, std::exception_ptr failure) {
            std::vector<Value> page;
            std::optional<std::int32_t> next;
            if (reply != nullptr) {
                try {
                    core::require(reply->isObject());
                    page = itemObjects(*reply);
                    next = nextOffset(*reply);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            if (failure != nullptr) {
                state.notice = shownTextOf(failure).value_or(texts::kRequestsUnavailable);
                return;
            }
            std::vector<Value> list = offset != 0 ? state.requests : std::vector<Value> {};
            list.insert(list.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
            state.requests = uniqueById(std::move(list));
            state.nextPage = next;
            state.notice.reset();
        });
}

void AliasRequests::loadMore()
{
    load(shared_->state.nextPage.value_or(0));
}

void AliasRequests::submit()
{
    AliasRequestsState& state = shared_->state;
    if (!hasAccount() || state.working) {
        return;
    }
    if (!state.pendingBody) {
        Value body = Value::object();
        body.set("request_key", Value::string(state.requestKey));
        body.set("song", Value::number(shared_->song.id));
        body.set("song_name", Value::string(shared_->song.name));
        body.set("alias", Value::string(trimmedAlias()));
        body.set("reason", Value::string(std::string(core::text::trim(state.reasonText))));
        state.pendingBody = std::move(body);
    }
    std::weak_ptr<Shared> weak = shared_;
    run([call = shared_->call, body = *state.pendingBody] { return call(CREATE_PATH, body); },
        [weak](AliasRequestsState& now, const Value* reply, std::exception_ptr failure) {
            if (reply != nullptr && !reply->isObject()) {
                failure = std::make_exception_ptr(core::InvalidArgument());
            }
            if (failure != nullptr) {
                if (refusedForSure(failure)) {
                    now.pendingBody.reset();
                    // Nothing was stored under the key, and the next body (edited or not) is a new
                    // request: it must not reach the service under a key it has seen another body with.
                    if (const std::shared_ptr<Shared> held = weak.lock()) {
                        now.requestKey = held->newKey();
                    }
                }
                now.notice = shownTextOf(failure).value_or(texts::kRequestUnconfirmed);
                return;
            }
            now.pendingBody.reset();
            if (const std::shared_ptr<Shared> held = weak.lock()) {
                now.requestKey = held->newKey();
            }
            now.aliasText.clear();
            now.reasonText.clear();
            std::vector<Value> list { *reply };
            list.insert(list.end(), now.requests.begin(), now.requests.end());
            now.requests = uniqueById(std::move(list));
            now.notice = texts::kRequestSubmitted;
        });
}

void AliasRequests::withdraw(const std::string& id)
{
    // A record without an id names no request to withdraw.
    if (!hasAccount() || shared_->state.working || id.empty()) {
        return;
    }
    run(
        [call = shared_->call, id] {
            const std::string path = "/v1/me/alias-requests/" + core::pathSegment(id) + "/withdraw";
            const Value reply = call(path, Value::object());
            core::require(reply.isObject());
            return reply;
        },
        [id](AliasRequestsState& state, const Value*, std::exception_ptr failure) {
            if (failure != nullptr) {
                state.notice = shownTextOf(failure);
                return;
            }
            for (Value& record : state.requests) {
                if (stringField(record, "id") == id) {
                    record.set("state", Value::string("withdrawn"));
                }
            }
        });
}

} // namespace account::community
