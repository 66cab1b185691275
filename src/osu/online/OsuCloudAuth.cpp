#include "osu/online/OsuCloudAuth.h"

#include "osu/online/OfficialMapping.h"
#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuCloudRequest.h"
#include "osu/online/ShownFailure.h"
#include "osu/online/SignInProof.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainCall.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <limits>
#include <new>

namespace osu::online {

using core::json::Value;

namespace {

const Value& requireAnswerObject(const Value& answer)
{
    if (!answer.isObject()) {
        throw core::InvalidState(std::string(texts::kAccountReplyUnreadable));
    }
    return answer;
}

Value textOrNull(const Value& flow, std::string_view key)
{
    const std::optional<std::string> text = memberString(flow, key);
    return text ? Value::string(*text) : Value::null();
}

} // namespace

Value flowBody(const Value& flow)
{
    Value body = Value::object();
    body.set("flow_id", textOrNull(flow, "flow_id"));
    body.set("verifier", textOrNull(flow, "verifier"));
    return body;
}

OsuCloudAuth::OsuCloudAuth(Collaborators collaborators)
    : with_(std::move(collaborators))
{
}

bool OsuCloudAuth::loaded() const
{
    const std::lock_guard lock(mutex_);
    return loaded_;
}

std::optional<Value> OsuCloudAuth::pendingFlow() const
{
    const std::lock_guard lock(mutex_);
    return pendingFlow_;
}

Value OsuCloudAuth::send(std::string_view path, std::string_view method, const std::optional<Value>& body) const
{
    return with_.request->request(path, method, body);
}

void OsuCloudAuth::changed()
{
    if (with_.onChange) {
        core::callOnMain(with_.onChange);
    }
}

void OsuCloudAuth::load()
{
    std::optional<Value> stored;
    try {
        const std::optional<std::string> text = with_.storage->read();
        if (text) {
            Value document = core::json::parse(*text);
            core::check(document.isObject());
            stored = std::move(document);
        }
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        message_.set(std::string(texts::kAuthUnreadable));
        stored.reset();
    }
    std::optional<Value> flow;
    if (stored) {
        if (const Value* pending = stored->find("pending"); pending != nullptr && pending->isObject()) {
            flow = *pending;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        pendingFlow_ = flow;
        loaded_ = true;
    }
    pending_.set(flow.has_value());
    busy_.set(true);
    try {
        checkNow();
    } catch (const core::Cancelled&) {
        busy_.set(false);
        throw;
    } catch (const std::bad_alloc&) {
        busy_.set(false);
        throw;
    } catch (const std::exception&) {
        message_.set(std::string(texts::kAuthCheckUnavailable));
        try {
            changed();
        } catch (...) {
            busy_.set(false);
            throw;
        }
    }
    busy_.set(false);
}

bool OsuCloudAuth::launch(Action action)
{
    if (!loaded() || !busy_.compareAndSet(false, true)) {
        return false;
    }
    message_.set(std::nullopt);
    with_.scope.launch(core::Dispatchers::io(), [self = shared_from_this(), action = std::move(action)] {
        try {
            action(*self);
        } catch (const core::Cancelled&) {
            self->busy_.set(false);
            throw;
        } catch (const std::bad_alloc&) {
            self->busy_.set(false);
            throw;
        } catch (...) {
            self->message_.set(self->failureText(std::current_exception()));
        }
        self->busy_.set(false);
    });
    return true;
}

std::string OsuCloudAuth::failureText(std::exception_ptr failure) const
{
    return std::string(
        core::text::utf16Prefix(shownFailure(std::move(failure), texts::kActionFailed, with_.report), 100));
}

bool OsuCloudAuth::begin(Opener open)
{
    return launch([open = std::move(open)](OsuCloudAuth& self) { self.beginNow(open); });
}

bool OsuCloudAuth::check()
{
    return launch([](OsuCloudAuth& self) { self.checkNow(); });
}

bool OsuCloudAuth::cancel()
{
    return launch([](OsuCloudAuth& self) { self.cancelNow(); });
}

bool OsuCloudAuth::unlink()
{
    return launch([](OsuCloudAuth& self) { self.unlinkNow(); });
}

void OsuCloudAuth::persist(std::optional<Value> flow)
{
    std::string text = "{}";
    if (flow) {
        Value document = Value::object();
        document.set("pending", *flow);
        text = document.toText();
    }
    with_.storage->write(text);
    const bool waiting = flow.has_value();
    {
        const std::lock_guard lock(mutex_);
        pendingFlow_ = std::move(flow);
    }
    pending_.set(waiting);
}

void OsuCloudAuth::applyStatus(const Value& answer)
{
    statusKnown_.set(true);
    available_.set(memberFlag(answer, "available"));
    linked_.set(memberFlag(answer, "linked"));
    revision_.set(memberString(answer, "revision").value_or(""));
    const Value* user = answer.find("user");
    user_.set(user != nullptr && user->isObject() ? std::optional(parseOfficialPlayer(*user)) : std::nullopt);
    changed();
}

void OsuCloudAuth::checkNow()
{
    if (const std::optional<Value> flow = pendingFlow()) {
        const std::optional<std::int64_t> expires = memberLong(*flow, "expires");
        if (!expires || *expires <= with_.clock.wallMillis()) {
            persist(std::nullopt);
            message_.set(std::string(texts::kAuthExpired));
        } else {
            const Value answer = send("/v1/osu/auth/complete", "POST", flowBody(*flow));
            requireAnswerObject(answer);
            const std::optional<std::string> status = memberString(answer, "status");
            if (status == "completed") {
                persist(std::nullopt);
                applyStatus(answer);
                message_.set(std::string(texts::kAuthConnected));
            } else if (status == "pending" || status == "processing") {
                message_.set(std::string(texts::kAuthPending));
            } else {
                persist(std::nullopt);
                message_.set(std::string(texts::kAuthNotCompleted));
            }
        }
    }
    applyStatus(requireAnswerObject(send("/v1/osu/status", "GET", std::nullopt)));
}

void OsuCloudAuth::beginNow(const Opener& open)
{
    SignInProof proof;
    try {
        proof = SignInProof::generate();
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        throw core::InvalidState();
    }
    Value start = Value::object();
    start.set("challenge", Value::string(proof.challenge));
    const Value answer = send("/v1/osu/auth/start", "POST", start);
    requireAnswerObject(answer);
    const std::string flowId = memberString(answer, "flow_id").value_or("");
    if (!isFlowId(flowId)) {
        throw core::InvalidState(std::string(texts::kAuthFlowInvalid));
    }
    const std::string address = checkedAuthorizeAddress(memberString(answer, "authorize_url").value_or(""), with_.site);

    const std::optional<Value> older = pendingFlow();
    Value flow = Value::object();
    flow.set("flow_id", Value::string(flowId));
    flow.set("verifier", Value::string(proof.verifier));
    flow.set("expires", Value::number(with_.clock.wallMillis() + kFlowLifetime));
    persist(flow);
    open(address);
    message_.set(std::string(texts::kAuthInBrowser));
    if (older && memberString(*older, "flow_id") != flowId) {
        // The replaced flow would otherwise stay usable at the service until it times out there.
        try {
            (void)send("/v1/osu/auth/cancel", "POST", flowBody(*older));
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
        }
    }
}

void OsuCloudAuth::cancelNow()
{
    const std::optional<Value> flow = pendingFlow();
    if (!flow) {
        return;
    }
    requireAnswerObject(send("/v1/osu/auth/cancel", "POST", flowBody(*flow)));
    persist(std::nullopt);
    message_.set(std::string(texts::kAuthCancelled));
}

void OsuCloudAuth::unlinkNow()
{
    const Value answer = send("/v1/osu/auth/unlink", "POST", Value::object());
    requireAnswerObject(answer);
    persist(std::nullopt);
    statusKnown_.set(true);
    linked_.set(false);
    user_.set(std::nullopt);
    revision_.set("");
    changed();
    message_.set(memberFlag(answer, "official_revocation_confirmed") ? std::string(texts::kAuthRevoked)
                                                                     : std::string(texts::kAuthRemovedLocally));
}

OsuHttpResponse OsuCloudAuth::read(std::string_view path)
{
    if (!linked_.value()) {
        throw core::InvalidState(std::string(texts::kSignInFirst));
    }
    Value body = Value::object();
    body.set("path", Value::string(std::string(path)));
    const Value answer = send("/v1/osu/api", "POST", body);
    requireAnswerObject(answer);
    OsuHttpResponse response;
    const std::optional<std::int64_t> status = memberLong(answer, "status");
    response.status = status && *status >= std::numeric_limits<std::int32_t>::min()
            && *status <= std::numeric_limits<std::int32_t>::max()
        ? static_cast<std::int32_t>(*status)
        : 502;
    const Value* data = answer.find("data");
    response.body = data == nullptr ? std::string() : data->toText();
    response.retryAfter = memberLong(answer, "retry_after").value_or(0);
    return response;
}

} // namespace osu::online
