#include "account/ServiceNotices.h"

#include "account/AccountError.h"
#include "account/AccountId.h"
#include "account/AccountTexts.h"
#include "account/ForcePolicy.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <limits>

namespace account {

namespace {

std::optional<std::int32_t> nextOffsetOf(const core::json::Value& reply)
{
    const core::json::Value* next = reply.find("next_offset");
    const std::optional<std::string_view> text = next != nullptr ? core::json::primitiveContent(*next) : std::nullopt;
    const std::optional<std::int64_t> number = text ? core::json::parseInteger(*text) : std::nullopt;
    if (!number || *number < std::numeric_limits<std::int32_t>::min()
        || *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

} // namespace

ServiceNotices::ServiceNotices(core::Scope& scope, std::int64_t version, AccountHttp transport,
    NoticeCacheFile cacheFile, NativePreferences readMarks)
    : scope_(scope)
    , version_(version)
    , transport_(std::move(transport))
    , cacheFile_(std::move(cacheFile))
    , readMarks_(std::move(readMarks))
{
}

std::unique_ptr<ServiceNotices> ServiceNotices::forApp(core::Scope& scope, std::int64_t version, AccountHttp transport)
{
    return std::make_unique<ServiceNotices>(scope, version, std::move(transport),
        NoticeCacheFile(core::AtomicDataFile(core::appDataDirectory() + "/qz-public-notices.json")),
        NativePreferences::open("qz-public-notice-read"));
}

template <class Change> void ServiceNotices::change(Change change)
{
    state_.update([&](NoticesState state) {
        change(state);
        return state;
    });
}

void ServiceNotices::launchInto(std::optional<core::Job>& slot, std::function<void()> body)
{
    slot = scope_.launch(core::Dispatchers::io(), std::move(body));
}

std::optional<StoredNotices> ServiceNotices::adopted() const
{
    std::lock_guard hold(storedMutex_);
    return stored_;
}

void ServiceNotices::start()
{
    if (started_.exchange(true)) {
        return;
    }
    std::lock_guard hold(jobsMutex_);
    launchInto(startupJob_, [this] { runStartup(); });
}

void ServiceNotices::runStartup()
{
    if (std::optional<StoredNotices> cached = cacheFile_.read()) {
        core::FairMutex::Guard hold(noticesMutex_);
        // A fetch asked for before the cache was read may have adopted something newer already.
        if (!adopted()) {
            applyStored(std::move(*cached));
        }
    }
    change([](NoticesState& state) { state.cacheLoading = false; });
    refresh();
}

void ServiceNotices::refresh()
{
    std::lock_guard hold(jobsMutex_);
    if (refreshJob_ && refreshJob_->isActive()) {
        return;
    }
    launchInto(refreshJob_, [this] { runRefresh(); });
}

void ServiceNotices::runRefresh()
{
    change([](NoticesState& state) {
        state.refreshing = true;
        state.error.reset();
    });
    const auto finish = [this] {
        change([](NoticesState& state) {
            state.ready = true;
            state.refreshing = false;
        });
    };
    try {
        const core::json::Value reply = core::withTimeout(kFetchLimitMillis,
            [&] { return transport_.request("/v1/app/bootstrap", "GET", std::nullopt, std::nullopt); });
        ServiceBootstrap bootstrap = decodeServiceBootstrap(reply);
        bootstrap.checked();
        core::FairMutex::Guard hold(noticesMutex_);
        const std::int64_t now = scope_.clock().wallMillis();
        const std::optional<StoredNotices> previous = adopted();
        if (previous && now - previous->fetched <= kRevisionTrustMillis) {
            core::require(bootstrap.policy.revision >= previous->snapshot.policy.revision);
        }
        const ServicePolicy& policy = bootstrap.policy;
        const bool confirmed = policy.mode == "force" && bootstrap.server_time >= policy.effective_at;
        std::optional<ServiceNotice> forceNotice;
        if (previous && previous->forceNotice && previous->forceNotice->id == policy.announcement_id) {
            forceNotice = previous->forceNotice;
        }
        StoredNotices document { std::move(bootstrap), now, confirmed, std::move(forceNotice) };
        cacheFile_.write(document);
        applyStored(std::move(document));
    } catch (const core::TimeoutCancelled&) {
        change([](NoticesState& state) { state.error = texts::kNoticesTimedOut; });
    } catch (const core::Cancelled&) {
        finish();
        throw;
    } catch (const AccountError& error) {
        change([&](NoticesState& state) { state.error = error.message(); });
    } catch (const std::exception&) {
        change([](NoticesState& state) { state.error = texts::kNoticesUnavailable; });
    }
    finish();
}

std::optional<std::string> ServiceNotices::refreshAndWait(bool reuseStartup)
{
    if (!reuseStartup) {
        refresh();
    } else {
        std::optional<core::Job> startup;
        {
            std::lock_guard hold(jobsMutex_);
            startup = startupJob_;
        }
        if (startup) {
            startup->join();
        }
    }
    std::optional<core::Job> running;
    {
        std::lock_guard hold(jobsMutex_);
        running = refreshJob_;
    }
    if (running) {
        running->join();
    }
    core::ensureActive();
    return state_.value().error;
}

void ServiceNotices::loadReadMarks(const std::vector<ServiceNotice>& notices)
{
    std::map<std::string, std::int64_t, std::less<>> marks;
    for (const ServiceNotice& notice : notices) {
        try {
            marks.emplace(notice.id, readMarks_.getLong(notice.id, -1));
        } catch (const std::exception&) {
            // An unreadable mark file reads as nothing read.
        }
    }
    std::lock_guard hold(storedMutex_);
    marks_ = std::move(marks);
}

void ServiceNotices::applyStored(StoredNotices document)
{
    loadReadMarks(document.snapshot.notices);
    const std::optional<StoredNotices> previous = adopted();
    const std::optional<ServicePolicy> previousPolicy
        = previous ? std::optional<ServicePolicy>(previous->snapshot.policy) : std::nullopt;
    const ServicePolicy policy = document.snapshot.policy;
    const bool blocked = blocksVersion(document, version_, scope_.clock().wallMillis());
    const std::optional<ServiceNotice> candidate = forceCandidate(document);
    {
        std::lock_guard hold(storedMutex_);
        stored_ = document;
    }
    const bool samePolicy = previousPolicy == policy;
    change([&](NoticesState& state) {
        state.notices = document.snapshot.notices;
        state.policy = policy;
        state.blocked = blocked;
        if (state.forceDismissedKey == provisionalForceKey(policy) && samePolicy && candidate) {
            state.forceDismissedKey = forceKeyOf(policy, candidate);
        }
        state.forceNotice = candidate;
        state.forceError.reset();
        if (!(samePolicy && blocked)) {
            state.forceLoading = false;
        }
    });
    if (!(samePolicy && blocked)) {
        std::lock_guard hold(jobsMutex_);
        if (forceJob_) {
            forceJob_->cancel();
        }
    }
    if (blocked) {
        loadForceNotice();
    }
}

std::optional<ServiceNotice> ServiceNotices::pending(std::string_view game) const
{
    std::lock_guard hold(storedMutex_);
    if (!stored_) {
        return std::nullopt;
    }
    const std::int64_t serverNow = estimatedServerTime(*stored_, scope_.clock().wallMillis());
    const NoticesState state = state_.value();
    std::optional<ServiceNotice> chosen;
    for (const ServiceNotice& notice : state.notices) {
        const auto mark = marks_.find(notice.id);
        const std::int64_t read = mark != marks_.end() ? mark->second : -1;
        if (notice.popup && notice.min_code <= version_ && version_ <= notice.max_code
            && (notice.audience == "all" || notice.audience == game) && notice.starts_at <= serverNow
            && (notice.expires_at == 0 || notice.expires_at > serverNow) && read < notice.alert_revision
            && (!chosen || notice.updated > chosen->updated)) {
            chosen = notice;
        }
    }
    return chosen;
}

void ServiceNotices::acknowledge(const ServiceNotice& value)
{
    // Stored off Main: a commit waits for the preference files' lock and syncs the disk.
    scope_.launch(core::Dispatchers::io(), [this, value] {
        core::FairMutex::Guard hold(noticesMutex_);
        auto editor = readMarks_.edit();
        editor.putLong(value.id, value.alert_revision);
        if (!editor.commit()) {
            return;
        }
        {
            std::lock_guard marks(storedMutex_);
            marks_[value.id] = value.alert_revision;
        }
        change([](NoticesState& state) { ++state.readGeneration; });
    });
}

void ServiceNotices::manual(bool open)
{
    change([&](NoticesState& state) { state.manualOpen = open; });
}

void ServiceNotices::authActive(bool active)
{
    change([&](NoticesState& state) { state.authActive = active; });
}

void ServiceNotices::sceneBusy(bool active)
{
    change([&](NoticesState& state) { state.sceneBusy = active; });
}

NoticePage ServiceNotices::archive(std::int32_t offset) const
{
    core::json::Value body = core::json::Value::object();
    body.set("offset", core::json::Value::number(offset));
    const core::json::Value reply = transport_.request("/v1/app/notices/query", "POST", body, std::nullopt);
    const core::json::ObjectReader reader(reply, "NoticePage");
    std::vector<ServiceNotice> items = reader.requiredList("items", decodeServiceNotice);
    core::require(items.size() <= 10);
    for (const ServiceNotice& notice : items) {
        notice.checked();
    }
    return { std::move(items), nextOffsetOf(reply) };
}

std::string ServiceNotices::forceKey() const
{
    const NoticesState state = state_.value();
    return forceKeyOf(state.policy, state.forceNotice);
}

void ServiceNotices::continueForceUpdate()
{
    change([](NoticesState& state) { state.forceDismissedKey = forceKeyOf(state.policy, state.forceNotice); });
}

void ServiceNotices::showForceAnnouncement()
{
    change([](NoticesState& state) { state.forceDismissedKey.reset(); });
}

void ServiceNotices::loadForceNotice()
{
    const NoticesState state = state_.value();
    const std::optional<std::string>& announcement = state.policy.announcement_id;
    if (!announcement || !state.blocked) {
        return;
    }
    if (!isAccountId(*announcement)) {
        return;
    }
    // Loading from the moment it is asked for: the task may start only after the refresh that asked
    // has ended, and nobody may read the two as settled in between.
    change([](NoticesState& loading) { loading.forceLoading = true; });
    std::lock_guard hold(jobsMutex_);
    if (forceJob_ && forceJob_->isActive()) {
        return;
    }
    launchInto(forceJob_, [this, id = *announcement, policy = state.policy] { runForceLoad(id, policy); });
}

void ServiceNotices::runForceLoad(const std::string& announcement, const ServicePolicy& launchPolicy)
{
    const auto unchanged = [&] { return state_.value().policy == launchPolicy; };
    const auto finish = [&] {
        if (unchanged()) {
            change([](NoticesState& state) { state.forceLoading = false; });
        }
    };
    change([](NoticesState& state) {
        state.forceLoading = true;
        state.forceError.reset();
    });
    try {
        const core::json::Value reply = core::withTimeout(kFetchLimitMillis,
            [&] { return transport_.request("/v1/app/notices/" + announcement, "GET", std::nullopt, std::nullopt); });
        const ServiceNotice loaded = decodeServiceNotice(reply);
        loaded.checked();
        core::require(loaded.id == announcement);
        core::FairMutex::Guard hold(noticesMutex_);
        std::optional<StoredNotices> document = adopted();
        if (document && state_.value().blocked && unchanged()) {
            const std::optional<ServiceNotice> known = state_.value().forceNotice;
            const ServiceNotice chosen = known && known->revision > loaded.revision ? *known : loaded;
            document->forceNotice = chosen;
            cacheFile_.write(*document);
            const NoticesState now = state_.value();
            if (now.policy == launchPolicy && now.blocked) {
                const bool follows = now.forceDismissedKey == provisionalForceKey(launchPolicy);
                {
                    std::lock_guard stored(storedMutex_);
                    stored_ = std::move(document);
                }
                change([&](NoticesState& state) {
                    state.forceNotice = chosen;
                    if (follows) {
                        state.forceDismissedKey = forceKeyOf(launchPolicy, chosen);
                    }
                });
            }
        }
    } catch (const core::TimeoutCancelled&) {
        if (unchanged()) {
            change([](NoticesState& state) { state.forceError = texts::kForceNoticeTimedOut; });
        }
    } catch (const core::Cancelled&) {
        finish();
        throw;
    } catch (const std::exception& failure) {
        const auto* error = dynamic_cast<const AccountError*>(&failure);
        if (unchanged() && state_.value().blocked) {
            const std::string text = error != nullptr ? error->message() : std::string(texts::kForceNoticeUnavailable);
            change([&](NoticesState& state) { state.forceError = text; });
        }
        if (error != nullptr && error->status() == 404) {
            const std::string missing = missingForceKey(launchPolicy);
            if (lastMissingKey_ != missing) {
                lastMissingKey_ = missing;
                refresh();
            }
        }
    }
    finish();
}

} // namespace account
