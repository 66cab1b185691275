#include "account/community/ProfileNameSync.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/AccountTexts.h"
#include "account/FieldReaders.h"
#include "account/community/CommunityFailure.h"
#include "account/community/CommunityTexts.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

namespace account::community {

namespace {

// Clears the busy flag however the operation ends.
class BusyFlag {
public:
    explicit BusyFlag(std::function<void(bool)> set)
        : set_(std::move(set))
    {
        set_(true);
    }
    ~BusyFlag() { set_(false); }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    std::function<void(bool)> set_;
};

} // namespace

NameSyncStep nameSyncStep(
    std::string_view local, const std::optional<std::string>& base, std::string_view cloud, bool force)
{
    const bool cloudBlank = core::text::isBlank(cloud);
    if (local == cloud) {
        return NameSyncStep::Agree;
    }
    if (force) {
        return NameSyncStep::Push;
    }
    if (!cloudBlank && (base ? local == *base : local == texts::kDefaultProfileName)) {
        return core::text::utf16Length(cloud) > ProfileNameSync::MAX_LOCAL_UNITS ? NameSyncStep::LongCloud
                                                                                 : NameSyncStep::Adopt;
    }
    if (cloudBlank && local != texts::kDefaultProfileName) {
        return NameSyncStep::Push;
    }
    if (base && cloud == *base) {
        return NameSyncStep::Push;
    }
    return cloudBlank ? NameSyncStep::Unset : NameSyncStep::Conflict;
}

ProfileNameSync::ProfileNameSync(AccountService& service, std::string owner, LocalName local)
    : service_(service)
    , owner_(std::move(owner))
    , local_(std::move(local))
    , base_(NativePreferences::open("qz-profile-name-sync"))
{
}

void ProfileNameSync::setState(const std::function<void(NameSyncState&)>& change)
{
    state_.update([&](NameSyncState state) {
        change(state);
        return state;
    });
}

void ProfileNameSync::ensureOwner() const
{
    const AccountState state = service_.state().value();
    if (!state.user || state.user->id != owner_) {
        throw core::Cancelled(std::string(account::texts::kAccountSwitched));
    }
}

void ProfileNameSync::sync(bool force)
{
    core::FairMutex::Guard hold(mutex_);
    syncLocked(force);
}

std::optional<std::string> ProfileNameSync::refreshAndWait()
{
    core::FairMutex::Guard hold(mutex_);
    syncLocked(false);
    if (lastError_) {
        return lastError_;
    }
    const NameSyncState now = state_.value();
    if (now.cloudName) {
        return now.message;
    }
    return std::nullopt;
}

void ProfileNameSync::syncLocked(bool force)
{
    ensureOwner();
    const BusyFlag busy([this](bool running) { setState([&](NameSyncState& state) { state.busy = running; }); });
    lastError_.reset();
    try {
        compareAndAct(force);
    } catch (const std::exception& failure) {
        ensureOwner();
        const auto* refused = dynamic_cast<const AccountError*>(&failure);
        const std::string text = refused != nullptr && refused->status() == 409
            ? texts::kCloudNameMoved
            : shownTextOr(failure, texts::kNameSyncFailed, { texts::kLocalNameChanged });
        lastError_ = text;
        setState([&](NameSyncState& state) {
            state.message = text;
            state.cloudName.reset();
        });
    }
}

void ProfileNameSync::compareAndAct(bool force)
{
    const std::string before = local_.current();
    const core::json::Value reply = service_.request(PROFILE_PATH, "GET", std::nullopt, owner_);
    ensureOwner();
    core::require(reply.isObject() && reply.find("nickname") != nullptr);
    const std::int64_t revision = longField(reply, "revision");
    core::require(revision >= 0);
    cloudRevision_ = revision;
    const std::string cloud = stringField(reply, "nickname");
    core::require(core::text::utf16Length(cloud) <= MAX_CLOUD_UNITS);

    const std::string local = local_.current();
    if (local != before) {
        lastError_ = texts::kLocalNameMoved;
        setState([](NameSyncState& state) { state.message = texts::kLocalNameMoved; });
        return;
    }
    const std::optional<std::string> base = base_.getString(owner_, std::nullopt);
    switch (nameSyncStep(local, base, cloud, force)) {
    case NameSyncStep::Agree:
        markSynced(local);
        break;
    case NameSyncStep::Push:
        push(local);
        break;
    case NameSyncStep::Adopt:
        adopt(cloud);
        break;
    case NameSyncStep::LongCloud:
        setState([&](NameSyncState& state) {
            state.cloudName = cloud;
            state.message = texts::kCloudNameLong;
        });
        break;
    case NameSyncStep::Unset:
        setState([](NameSyncState& state) {
            state.cloudName.reset();
            state.message = texts::kCloudNameUnset;
        });
        break;
    case NameSyncStep::Conflict:
        setState([&](NameSyncState& state) {
            state.cloudName = cloud;
            state.message = texts::kNameConflict;
        });
        break;
    }
}

void ProfileNameSync::push(const std::string& local)
{
    core::json::Value body = core::json::Value::object();
    body.set("nickname", core::json::Value::string(local));
    body.set("expected_revision", core::json::Value::number(cloudRevision_));
    const core::json::Value reply = service_.request(NICKNAME_PATH, "PATCH", body, owner_);
    ensureOwner();
    core::require(reply.isObject());
    cloudRevision_ = longField(reply, "revision");
    markSynced(local);
}

void ProfileNameSync::markSynced(const std::string& name)
{
    ensureOwner();
    NativePreferences::Editor editor = base_.edit();
    editor.putString(owner_, name);
    core::check(editor.commit());
    setState([](NameSyncState& state) {
        state.cloudName.reset();
        state.message = texts::kNameSynced;
    });
}

void ProfileNameSync::adopt(const std::string& name)
{
    ensureOwner();
    core::require(core::text::utf16Length(name) <= MAX_LOCAL_UNITS);
    // The local write and the base go together, so a page torn down meanwhile leaves neither half done.
    core::nonCancellable([&] {
        ensureOwner();
        const std::string local = local_.current();
        local_.restore(local, name);
        markSynced(name);
    });
}

void ProfileNameSync::useCloud()
{
    core::FairMutex::Guard hold(mutex_);
    const std::optional<std::string> pending = state_.value().cloudName;
    if (!pending) {
        return;
    }
    const BusyFlag busy([this](bool running) { setState([&](NameSyncState& state) { state.busy = running; }); });
    adopt(*pending);
}

} // namespace account::community
