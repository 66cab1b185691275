#include "account/SessionVault.h"

#include "core/Bytes.h"
#include "core/json/JsonError.h"
#include "support/InMemoryKeychainStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace account {
namespace {

class SessionVaultTest : public ::testing::Test {
protected:
    void put(const std::string& text) { keychain.save("svc", SessionVault::kAccount, core::bytesOf(text)); }
    [[nodiscard]] std::string item() const
    {
        const auto bytes = keychain.read("svc", SessionVault::kAccount);
        return bytes ? core::textOf(*bytes) : "(none)";
    }

    testing_support::TempDir dir;
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (dir / "account-install.marker").string();
    SessionVault vault { keychain, "svc", marker };
};

TEST_F(SessionVaultTest, WritesTheFiveKeysInOrderAndThePendingIdOnlyWhenSet)
{
    StoredSession session { "a11ce000-0000-4000-8000-000000000001", "a@b.c", "acc", "ref", 1700000000123,
        std::nullopt };
    vault.write(session);
    EXPECT_EQ(item(),
        R"({"userId":"a11ce000-0000-4000-8000-000000000001","email":"a@b.c","access":"acc","refresh":"ref",)"
        R"("expires":1700000000123})");
    EXPECT_EQ(vault.read(), session);
    session.pendingRefreshId = "f0000000-0000-4000-8000-00000000000f";
    vault.write(session);
    EXPECT_TRUE(item().ends_with(R"(,"pendingRefreshId":"f0000000-0000-4000-8000-00000000000f"})"));
    EXPECT_EQ(vault.read(), session);
}

TEST_F(SessionVaultTest, ReadsLenientlyWhereAllowedAndFailsOtherwise)
{
    vault.ensureInstalled();
    const std::string base = R"({"userId":"u","email":"e","access":"a","refresh":"r","expires":5)";
    put(base + R"(,"pendingRefreshId":null,"extra":[1]})");
    EXPECT_EQ(vault.read()->pendingRefreshId, std::nullopt);
    for (const std::string& broken :
        std::vector<std::string> { R"({"userId":"u","email":"e","access":"a","refresh":"r"})", "not json",
            base + R"(,"expires":"5"})", base + R"(,"email":null})" }) {
        put(broken);
        EXPECT_THROW(static_cast<void>(vault.read()), core::json::JsonError) << broken;
    }
}

TEST_F(SessionVaultTest, AFreshInstallationDropsTheLeftoverItem)
{
    put(R"({"userId":"u","email":"e","access":"a","refresh":"r","expires":5})");
    EXPECT_EQ(vault.read(), std::nullopt);
    EXPECT_EQ(item(), "(none)");
    EXPECT_TRUE(std::filesystem::exists(marker));

    // With the marker present, what is stored is read and nothing is deleted.
    put(R"({"userId":"u","email":"e","access":"a","refresh":"r","expires":5})");
    EXPECT_EQ(vault.read()->access, "a");
    vault.clear();
    vault.clear();
    EXPECT_EQ(vault.read(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST_F(SessionVaultTest, AFailedDeletionWritesNoMarker)
{
    put("{}");
    keychain.failClears(true);
    EXPECT_THROW(static_cast<void>(vault.read()), core::InvalidState);
    EXPECT_FALSE(std::filesystem::exists(marker));
    keychain.failClears(false);
    EXPECT_EQ(vault.read(), std::nullopt);
}

TEST_F(SessionVaultTest, AWriteOnAFreshInstallationIsFoundLater)
{
    const StoredSession session { "u", "e", "a", "r", 1, std::nullopt };
    vault.write(session);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_EQ(SessionVault(keychain, "svc", marker).read(), session);
}

} // namespace
} // namespace account
