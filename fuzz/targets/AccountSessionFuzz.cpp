// The account session: a sign-in's token answer and "/v1/me" answer (two pieces, cut at a NUL, read
// as the transport reads replies) give a session that the vault keeps and the next start restores
// as it was; and an item found in the secret store restores only when it is restorable, and then
// writes back to itself.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/SessionVault.h"
#include "account/SignInFlows.h"
#include "account/StoredSession.h"

#include "core/Failure.h"
#include "core/KeychainStore.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <map>
#include <optional>
#include <string>

namespace {

using core::json::Value;

constexpr std::size_t kReplyCap = 262'144;
constexpr std::int64_t kNow = 1'759'287'600'000;

/// The secret store in memory, as the vault sees one.
class MemoryKeychain final : public core::KeychainStore {
public:
    std::optional<core::Bytes> read(std::string_view service, std::string_view account) const override
    {
        const auto found = items_.find(key(service, account));
        return found == items_.end() ? std::nullopt : std::optional<core::Bytes>(found->second);
    }
    void save(std::string_view service, std::string_view account, core::ByteView bytes) override
    {
        items_[key(service, account)] = core::Bytes(bytes.begin(), bytes.end());
    }
    void clear(std::string_view service, std::string_view account) override { items_.erase(key(service, account)); }
    void clearService(std::string_view) override { items_.clear(); }

private:
    static std::string key(std::string_view service, std::string_view account)
    {
        return std::string(service) + '\n' + std::string(account);
    }
    std::map<std::string, core::Bytes> items_;
};

/// A reply body as the account transport reads it: not UTF-8 read as U+FFFD, anything but an
/// object as an empty one.
Value replyOf(std::string_view body)
{
    try {
        Value parsed = core::json::parse(core::text::toValidUtf8(body.substr(0, kReplyCap)));
        if (parsed.isObject()) {
            return parsed;
        }
    } catch (const core::json::JsonError&) {
    }
    return Value::object();
}

account::SessionVault vaultOver(MemoryKeychain& keychain)
{
    return account::SessionVault(
        keychain, "fuzz.account-session-v1", (fuzz::scratchDirectory() / "account-install.marker").string());
}

void checkSignIn(std::string_view tokens, std::string_view me)
{
    std::optional<account::StoredSession> session;
    try {
        session = account::signedInSession(replyOf(tokens), replyOf(me), kNow);
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return;
    }
    fuzz::expect(account::isRestorable(*session), "a signed-in session is restorable");
    MemoryKeychain keychain;
    account::SessionVault vault = vaultOver(keychain);
    vault.write(*session);
    // The next start reads the item as it finds it.
    const std::optional<account::StoredSession> restored = vaultOver(keychain).read();
    fuzz::expect(restored == session, "the next start reads the session that sign-in kept");
    fuzz::expect(account::isRestorable(*restored), "the next start accepts the session that sign-in kept");
}

void checkStoredItem(std::string_view item)
{
    MemoryKeychain keychain;
    account::SessionVault vault = vaultOver(keychain);
    vault.ensureInstalled();
    keychain.save("fuzz.account-session-v1", account::SessionVault::kAccount, core::bytesOf(item));
    std::optional<account::StoredSession> stored;
    try {
        stored = vault.read();
    } catch (const core::json::JsonError&) {
        return;
    }
    fuzz::expect(stored.has_value(), "an item that is there reads as something or fails");
    if (!account::isRestorable(*stored)) {
        return;
    }
    vault.write(*stored);
    fuzz::expect(vault.read() == stored, "a restored session writes back to itself");
}

} // namespace

SCORVANE_FUZZ_TARGET(account_session)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 3);
    checkSignIn(parts[0], parts[1]);
    checkStoredItem(parts[2]);
}
