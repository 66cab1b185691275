/*
 * Exercises the desktop keychain store against a live Secret Service, and its failures against a
 * bus that cannot be reached. The fixture's tests skip when no unlocked default collection is
 * found. Each of them works under two random service names and clears both afterwards, which keeps
 * it apart from other entries in the same keyring. The failure tests need no service, but run
 * their calls in child processes because they change the environment.
 */
#include "core/desktop/DesktopKeychainStore.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"

#include <gtest/gtest.h>

#include <libsecret/secret.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace core {
namespace {

// A Secret Service with an unlocked default collection, as scripts/with-keyring.sh provides;
// without one (a plain ctest run) the tests skip.
bool secretServiceReachable()
{
    // GLib expects an error pointer to be null before the call that may fill it.
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (service == nullptr) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection* collection
        = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    // The lookup can find no collection with or without an error; clearing one that was never set
    // does nothing, so no check is needed.
    g_clear_error(&error);
    // The null test comes first because the lock state can only be asked of a real collection. A
    // locked one counts as unusable.
    const bool usable = collection != nullptr && !secret_collection_get_locked(collection);
    if (collection != nullptr) {
        g_object_unref(collection);
    }
    // Both lookups return references that the caller owns, so each must be released, also when the
    // collection is locked.
    g_object_unref(service);
    return usable;
}

Bytes bytes(std::string_view text)
{
    // Begin and end come from two separate calls, which works only as long as bytesOf returns a
    // view of the same text and not a new container.
    return Bytes(bytesOf(text).begin(), bytesOf(text).end());
}

class DesktopKeychainStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!secretServiceReachable()) {
            GTEST_SKIP() << "no unlocked Secret Service collection (run through scripts/with-keyring.sh)";
        }
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown after a skip in SetUp too. Clearing without a reachable
        // service would throw and turn the skip into a failure.
        if (!IsSkipped()) {
            store_.clearService(service_);
            store_.clearService(otherService_);
        }
    }

    // Each test names its own services, so parallel runs against one keyring never meet.
    std::string service_ = "scorvane.test." + randomUuid();
    std::string otherService_ = "scorvane.test." + randomUuid();
    // Constructed before SetUp has looked for the service, so construction alone must not need
    // one.
    DesktopKeychainStore store_;
};

TEST_F(DesktopKeychainStoreTest, ReadOfANeverSavedItemGivesNothing)
{
    EXPECT_EQ(store_.read(service_, "session"), std::nullopt);
}

TEST_F(DesktopKeychainStoreTest, BinaryValuesRoundTripAndEmptyIsNotMissing)
{
    // The zero bytes would cut the value short if it were handled as a C string, here right at the
    // first byte, and 0xff never occurs in UTF-8 text.
    const Bytes binary { 0x00, 0xff, 0x10, 0x00, 0x80 };
    store_.save(service_, "binary", binary);
    store_.save(service_, "empty", Bytes {});

    EXPECT_EQ(store_.read(service_, "binary"), binary);
    // Compared with an optional, an empty value is equal only to a stored empty value; a missing
    // item would give nullopt and fail.
    EXPECT_EQ(store_.read(service_, "empty"), Bytes {});
}

TEST_F(DesktopKeychainStoreTest, SecondSaveReplacesTheValue)
{
    store_.save(service_, "session", bytes("first"));
    store_.save(service_, "session", bytes("second"));

    EXPECT_EQ(store_.read(service_, "session"), bytes("second"));
    // A single clear must leave nothing behind, which also shows that the second save did not add
    // another item beside the first.
    store_.clear(service_, "session");
    EXPECT_EQ(store_.read(service_, "session"), std::nullopt);
}

TEST_F(DesktopKeychainStoreTest, ClearingAMissingItemSucceedsTwice)
{
    EXPECT_NO_THROW(store_.clear(service_, "missing"));
    EXPECT_NO_THROW(store_.clear(service_, "missing"));
}

TEST_F(DesktopKeychainStoreTest, AccountsAreSeparateItemsAndClearServiceRemovesOnlyThatService)
{
    store_.save(service_, "entries", bytes("a"));
    store_.save(service_, "index", bytes("b"));
    store_.save(otherService_, "entries", bytes("c"));

    // Removes one account; the other under the same service has to stay until the whole service is
    // cleared.
    store_.clear(service_, "entries");
    EXPECT_EQ(store_.read(service_, "index"), bytes("b"));

    store_.clearService(service_);
    EXPECT_EQ(store_.read(service_, "index"), std::nullopt);
    EXPECT_EQ(store_.read(otherService_, "entries"), bytes("c"));
}

TEST_F(DesktopKeychainStoreTest, NamesThatAreNotTextAreRefused)
{
    // The explicit length keeps the zero byte inside the name; built from the literal alone, the
    // view would end after "a".
    EXPECT_THROW(store_.save(service_, std::string_view("a\0b", 3), bytes("x")), InvalidArgument);
    // A lone 0xff byte is not valid UTF-8.
    EXPECT_THROW(static_cast<void>(store_.read(service_, "\xff")), InvalidArgument);
}

// Runs in a fresh process (the death-test machinery re-executes the binary), pointed at a bus that
// does not exist, so the process-wide Secret Service connection of other tests plays no part.
void failWithoutSecretService(const std::function<void(DesktopKeychainStore&)>& call, std::string_view text)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The environment is changed in the child only, and before the store is created, so the parent
    // process keeps its own bus address.
    EXPECT_EXIT(
        {
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/scorvane-bus", 1);
            DesktopKeychainStore store;
            try {
                call(store);
            } catch (const InvalidState& failure) {
                // The exit code tells the outcomes apart: 0 for the expected text, 2 for an
                // InvalidState with another text, and 1 below when the call did not fail at all.
                std::exit(failure.message() == text ? 0 : 2);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DesktopKeychainStoreWithoutService, EachOperationFailsWithItsOwnText)
{
    const Bytes secret = bytes("token-value");
    failWithoutSecretService(
        [](DesktopKeychainStore& store) { static_cast<void>(store.read("s", "a")); }, texts::kKeychainReadFailed);
    failWithoutSecretService(
        [&](DesktopKeychainStore& store) { store.save("s", "a", secret); }, texts::kKeychainSaveFailed);
    failWithoutSecretService([](DesktopKeychainStore& store) { store.clear("s", "a"); }, texts::kKeychainClearFailed);
    // Clearing a whole service reports the same text as clearing one item.
    failWithoutSecretService([](DesktopKeychainStore& store) { store.clearService("s"); }, texts::kKeychainClearFailed);
}

} // namespace
} // namespace core
