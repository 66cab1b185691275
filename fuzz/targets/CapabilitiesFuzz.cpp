// Capability replies of "/v1/me/access": a "capabilities" object gives the seven switches in their
// order or fails with the failures named; the form the cache keeps is small and reads back to the
// same switches, as the service's whole object (the form earlier versions kept) does; and the named
// preference file the cache lives in (the second piece, cut at a NUL) reads, takes the entry and
// reads it back, never growing past what it can read.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/AccountAccessState.h"
#include "account/CapabilityKeys.h"
#include "account/NativePreferences.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <filesystem>
#include <optional>

namespace {

using core::json::Value;

constexpr std::size_t kReplyCap = 262'144;
// Past the preference files' read limit, so that oversized files are reached.
constexpr std::size_t kFileCap = 600'000;
constexpr std::string_view kOwner = "a11ce000-0000-4000-8000-000000000001";

std::optional<account::CapabilityPolicy> policyOf(const Value& capabilities)
{
    try {
        return account::parsePolicy(capabilities);
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return std::nullopt;
    }
}

void checkFile(std::string_view bytes, const std::string& entry)
{
    fuzz::useScratchDataHome();
    const account::NativePreferences preferences = account::NativePreferences::open("qz-account-access");
    std::error_code ignored;
    std::filesystem::remove(preferences.path() + ".too-large", ignored);
    core::AtomicDataFile(preferences.path()).write(core::bytesOf(bytes));
    std::optional<std::string> before;
    try {
        before = preferences.getString("other", std::nullopt);
    } catch (const core::InvalidArgument&) {
        // Not an object, or "other" is no primitive: the file is refused as it is.
        return;
    }
    auto editor = preferences.edit();
    editor.putString(std::string(kOwner), entry);
    const bool committed = editor.commit();
    if (std::filesystem::exists(preferences.path(), ignored)) {
        fuzz::expect(std::filesystem::file_size(preferences.path())
                <= static_cast<std::uintmax_t>(account::NativePreferences::kMaxFileBytes),
            "a preference file is never left past what it can read");
    }
    if (committed) {
        fuzz::expect(preferences.getString(std::string(kOwner), std::nullopt) == entry, "a committed entry reads back");
        fuzz::expect(preferences.getString("other", std::nullopt) == before, "a commit keeps the other members");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(capabilities)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 2);
    const std::string body = core::text::toValidUtf8(fuzz::expandRuns(parts[0], kReplyCap));
    std::optional<Value> reply;
    try {
        reply = core::json::parse(body);
    } catch (const core::json::JsonError&) {
    }
    const Value* capabilities = reply && reply->isObject() ? reply->find("capabilities") : nullptr;
    if (capabilities == nullptr && reply && reply->isObject()) {
        capabilities = &*reply;
    }
    std::optional<account::CapabilityPolicy> policy;
    if (capabilities != nullptr && capabilities->isObject()) {
        policy = policyOf(*capabilities);
    }
    if (policy) {
        fuzz::expect(policy->size() == account::CAPABILITY_KEYS.size(), "a policy holds the seven switches");
        for (std::size_t i = 0; i < policy->size(); ++i) {
            fuzz::expect((*policy)[i].first == account::CAPABILITY_KEYS[i], "switches keep the keys' order");
        }
        const std::string stored = account::storedPolicyText(*policy);
        fuzz::expect(stored.size() <= 160, "the cache keeps a small form");
        fuzz::expect(policyOf(core::json::parse(stored)) == policy, "the kept form reads back to the same switches");
        fuzz::expect(policyOf(core::json::parse(capabilities->toText())) == policy,
            "the service's whole object, as earlier versions kept it, still reads");
        const account::AccountAccessState state { std::string(kOwner), *policy, false, std::nullopt };
        for (const auto& [key, on] : *policy) {
            fuzz::expect(state.allows(key) == on, "a switch decides what shows");
        }
        checkFile(fuzz::expandRuns(parts[1], kFileCap), stored);
    } else if (!parts[1].empty()) {
        checkFile(fuzz::expandRuns(parts[1], kFileCap), body);
    }
}
