#include "djmax/data/TokenVault.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "support/InMemoryKeychainStore.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

constexpr const char* kVaultSpace = "0f8e2c4a-1b3d-4e5f-a6b7-c8d9e0f1a2b3";

class TokenVaultTest : public testing::Test {
protected:
    testing_support::InMemoryKeychainStore keychain_;
    TokenVault vault_ { keychain_, kVaultSpace };
};

TEST_F(TokenVaultTest, EachSpaceHasItsOwnItemUnderTheAppsService)
{
    const std::string service = core::ApplicationIdentity::fromContext().packageName + ".query-credential";
    EXPECT_EQ(vault_.service(), service);
    EXPECT_EQ(vault_.account(), std::string("varchive-query-") + kVaultSpace);
    const TokenVault guest(keychain_, "");
    EXPECT_EQ(guest.service(), service);
    EXPECT_EQ(guest.account(), "varchive-query");

    vault_.save("token-a");
    EXPECT_EQ(guest.read(), std::nullopt);
    EXPECT_EQ(core::textOf(*keychain_.read(service, std::string("varchive-query-") + kVaultSpace)), "token-a");
}

TEST_F(TokenVaultTest, TokensAreStoredUnchangedAndBlankOnesDeleteTheItem)
{
    vault_.save("  secret token \t");
    EXPECT_EQ(vault_.read(), "  secret token \t");
    vault_.save(" \u3000\n");
    EXPECT_EQ(vault_.read(), std::nullopt);
    EXPECT_EQ(keychain_.size(), 0U);
    vault_.save("");
    EXPECT_EQ(vault_.read(), std::nullopt) << "deleting a missing item is fine";
}

TEST_F(TokenVaultTest, SecretStoreFailuresGoOnAndLeaveTheItemAsItWas)
{
    vault_.save("kept");
    keychain_.failSaves(true);
    try {
        vault_.save("new");
        ADD_FAILURE() << "saved";
    } catch (const core::InvalidState& failure) {
        EXPECT_EQ(failure.message(), "无法保存安全存储");
    }
    keychain_.failClears(true);
    EXPECT_THROW(vault_.save(" "), core::InvalidState);
    keychain_.failSaves(false);
    keychain_.failClears(false);
    EXPECT_EQ(vault_.read(), "kept");
}

TEST_F(TokenVaultTest, AnInvalidStorageIdIsRefused)
{
    EXPECT_THROW(TokenVault(keychain_, "0F8E2C4A-1B3D-4E5F-A6B7-C8D9E0F1A2B3"), core::InvalidArgument);
    EXPECT_THROW(TokenVault(keychain_, "x"), core::InvalidArgument);
}

} // namespace
} // namespace djmax
