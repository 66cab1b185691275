#include "account/AccountBinding.h"

#include "AccountTestSupport.h"

#include "core/Failure.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace account {
namespace {

using test::kAlice;
using test::kBob;

class AccountBindingTest : public ::testing::Test {
protected:
    void legacyFile(const std::string& name) const
    {
        const auto path = legacy / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    [[nodiscard]] NativePreferences file() const { return NativePreferences::open("qz-account-bindings"); }

    testing_support::ScopedDataHome home;
    testing_support::TempDir legacy;
    AccountBinding binding { NativePreferences::open("qz-account-bindings"), legacy.path().string() };
};

TEST_F(AccountBindingTest, WithoutPreAccountDataEachAccountGetsItsOwnSpaceUnasked)
{
    EXPECT_FALSE(binding.guestMode());
    EXPECT_EQ(binding.storageId(kAlice), kAlice);
    EXPECT_FALSE(std::filesystem::exists(file().path())) << "nothing is written";
}

TEST_F(AccountBindingTest, PreAccountDataIsOfferedOnceAndGoesToOneAccount)
{
    for (const std::string_view name : AccountBinding::LEGACY_FILES) {
        testing_support::TempDir root;
        AccountBinding other { NativePreferences::open("qz-account-bindings-other"), root.path().string() };
        const auto path = root / std::string(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        EXPECT_EQ(other.storageId(kAlice), std::nullopt) << name;
    }

    legacyFile("djmax.db");
    EXPECT_EQ(binding.storageId(kAlice), std::nullopt);
    EXPECT_EQ(binding.choose(kAlice, true), "");
    EXPECT_EQ(binding.storageId(kAlice), "");
    EXPECT_EQ(binding.storageId(kBob), kBob) << "a second account is not asked";
    EXPECT_THROW(static_cast<void>(binding.choose(kBob, true)), core::InvalidState);
    EXPECT_EQ(binding.choose(kAlice, true), "") << "the same owner may record it again";
    EXPECT_EQ(file().getString("legacy-owner", std::nullopt), kAlice);
    // An adopted pre-account space wins over a later "new space" mark.
    EXPECT_EQ(binding.choose(kAlice, false), kAlice);
    EXPECT_EQ(binding.storageId(kAlice), "");
}

TEST_F(AccountBindingTest, ANewSpaceIsRememberedWhileThePreAccountDataStays)
{
    legacyFile("datastore/settings.preferences_pb");
    EXPECT_EQ(binding.choose(kBob, false), kBob);
    EXPECT_EQ(binding.storageId(kBob), kBob);
    EXPECT_EQ(binding.storageId(kAlice), std::nullopt);
    EXPECT_EQ(file().getBoolean("new:" + kBob, false), true);
}

TEST_F(AccountBindingTest, AccountIdsMustBeLowerCaseIds)
{
    std::string upper = kAlice;
    upper[0] = 'A';
    for (const std::string& uid : std::vector<std::string> {
             upper, kAlice.substr(1), kAlice + "0", std::string("../../etc/passwd-00000000000000000000") }) {
        EXPECT_THROW(static_cast<void>(binding.storageId(uid)), core::InvalidArgument) << uid;
        EXPECT_THROW(static_cast<void>(binding.choose(uid, false)), core::InvalidArgument) << uid;
    }
}

TEST_F(AccountBindingTest, TheGuestKeepsOneSpace)
{
    const std::string guest = binding.guestStorageId();
    EXPECT_EQ(guest.size(), 36U);
    EXPECT_EQ(binding.guestStorageId(), guest);
    binding.guestMode(true);
    EXPECT_TRUE(binding.guestMode());
    binding.guestMode(false);
    EXPECT_FALSE(binding.guestMode());
}

TEST_F(AccountBindingTest, AnUpperCaseGuestIdIsLowerCasedAndAMalformedOneReplaced)
{
    auto editor = file().edit();
    ASSERT_TRUE(editor.putString("guest-storage", "ABCDEF00-0000-4000-8000-0000000000AA").commit());
    EXPECT_EQ(binding.guestStorageId(), "abcdef00-0000-4000-8000-0000000000aa");
    EXPECT_EQ(file().getString("guest-storage", std::nullopt), "abcdef00-0000-4000-8000-0000000000aa");

    ASSERT_TRUE(editor.putString("guest-storage", "guest").commit());
    const std::string replaced = binding.guestStorageId();
    EXPECT_NE(replaced, "guest");
    EXPECT_EQ(file().getString("guest-storage", std::nullopt), replaced);
}

TEST_F(AccountBindingTest, AChoiceThatCannotBeStoredFails)
{
    std::filesystem::create_directories(file().path() + ".new/blocker");
    EXPECT_THROW(static_cast<void>(binding.choose(kAlice, false)), core::InvalidState);
    EXPECT_THROW(static_cast<void>(binding.guestStorageId()), core::InvalidState);
    EXPECT_THROW(binding.guestMode(true), core::InvalidState);
}

} // namespace
} // namespace account
