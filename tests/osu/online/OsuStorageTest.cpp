#include "OnlineFixture.h"

#include "osu/online/OfficialImages.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace osu::online::test {
namespace {

class OsuStorageTest : public ::testing::Test {
protected:
    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
};

TEST_F(OsuStorageTest, AFreshInstallClearsTheItemsLeftFromAnEarlierOne)
{
    const std::string key = "0000a5a5-0000-4000-8000-000000000009";
    keychain.save("b.osu-cloud-v1", key, core::bytesOf(std::string("old flow")));
    keychain.save("b.osu-client-v1." + key, "", core::bytesOf(std::string("old client")));
    DesktopOsuStorage storage(key, keychain, "b");
    EXPECT_TRUE(storage.directory().ends_with("/accounts/" + key));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.readCredentials(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(storage.directory() + "/osu-install.marker"));

    storage.write("{}");
    storage.writeCredentials("id:secret");
    DesktopOsuStorage again(key, keychain, "b");
    EXPECT_EQ(again.read(), "{}") << "the marker keeps this installation's items";
    EXPECT_EQ(again.readCredentials(), "id:secret");
    again.clearCredentials();
    EXPECT_EQ(again.readCredentials(), std::nullopt);
    again.clearCredentials();
}

TEST_F(OsuStorageTest, AFailedLookAtTheMarkerKeepsTheSignInAndTheClient)
{
    const std::string key = "0000a5a5-0000-4000-8000-00000000000a";
    keychain.save("b.osu-cloud-v1", key, core::bytesOf(std::string("waiting flow")));
    keychain.save("b.osu-client-v1." + key, "", core::bytesOf(std::string("id:secret")));
    const std::filesystem::path marker = DesktopOsuStorage(key, keychain, "b").directory() + "/osu-install.marker";
    std::filesystem::create_directories(marker.parent_path());
    // A link to itself: whether a marker lies behind it cannot be told.
    std::filesystem::create_symlink(marker.filename(), marker);

    for (int stack = 0; stack < 2; ++stack) {
        DesktopOsuStorage storage(key, keychain, "b");
        EXPECT_THROW((void)storage.read(), core::IoError);
        EXPECT_THROW((void)storage.readCredentials(), core::IoError);
    }
    EXPECT_EQ(keychain.size(), 2u);

    std::filesystem::remove(marker);
    core::AtomicDataFile(marker.string()).write(core::bytesOf(std::string("1")));
    DesktopOsuStorage storage(key, keychain, "b");
    EXPECT_EQ(storage.read(), "waiting flow");
    EXPECT_EQ(storage.readCredentials(), "id:secret");
}

TEST_F(OsuStorageTest, TheLegacySpaceUsesItsOwnNamesAndTheAppDataDirectory)
{
    DesktopOsuStorage storage("", keychain, "b");
    EXPECT_EQ(storage.cloudAccount(), "legacy");
    EXPECT_EQ(storage.clientService(), "b.osu-client-v1");
    EXPECT_EQ(storage.readSelection(), std::nullopt);
    storage.writeSelection(R"({"mode":1,"recent":true})");
    EXPECT_EQ(storage.readSelection(), R"({"mode":1,"recent":true})");
    EXPECT_TRUE(std::filesystem::exists(storage.directory() + "/osu-selection.json"));
    EXPECT_THROW(DesktopOsuStorage("../x", keychain, "b"), core::InvalidArgument);
}

TEST(OfficialImagesTest, OnlyTheKnownHostsAndTheirPortsServePictures)
{
    const OfficialImages images(OsuSite("https://osu.test:8443"), { "https://assets.test", "https://a.test:9000" });
    EXPECT_EQ(images.imageUrl("/x"), "https://osu.test:8443/x");
    EXPECT_EQ(images.imageUrl("https://assets.test/beatmaps/1/covers/cover@2x.jpg"),
        "https://assets.test/beatmaps/1/covers/cover@2x.jpg");
    EXPECT_EQ(images.imageUrl("https://a.test:9000/7"), "https://a.test:9000/7");
    for (const std::string refused :
        { "https://a.test/7", "http://assets.test/x", "https://ASSETS.test/x", "HTTPS://assets.test/x",
            "https://assets.test.evil/x", "https://assets.test", "x", "https://evil.test/x" }) {
        EXPECT_EQ(images.imageUrl(refused), std::nullopt) << refused;
    }
    EXPECT_EQ(images.imageUrl(std::nullopt), std::nullopt);
}

TEST(OfficialImagesTest, OptionalDecimalsRoundHalvesUp)
{
    struct Case {
        std::optional<double> value;
        std::int32_t decimals;
        std::string text;
    };
    for (const Case& c : std::vector<Case> { { 99.999, 2, "100.00" }, { 3.456, 2, "3.46" }, { 0.05, 2, "0.05" },
             { 7.0, 1, "7.0" }, { 0.0, 2, "0.00" }, { 98.76, 2, "98.76" }, { std::nullopt, 1, "—" },
             { std::nullopt, 2, "—" }, { 1e300, 2, "21474836.47" } }) {
        EXPECT_EQ(formatOptionalDecimal(c.value, c.decimals), c.text) << c.value.value_or(-1);
    }
}

} // namespace
} // namespace osu::online::test
