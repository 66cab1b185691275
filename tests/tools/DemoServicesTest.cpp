// The demo services started in-process and asked what the app asks first, through the app's own
// clients made from the printed environment, so the demo cannot silently stop serving the app.

#include "DemoServices.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/ServiceBootstrap.h"
#include "account/SessionVault.h"
#include "account/backup/BackupRemote.h"
#include "account/hub/OsuRequestRelay.h"
#include "account/signin/AccountExport.h"
#include "core/BitmapDecoder.h"
#include "core/Digest.h"
#include "core/HttpClient.h"
#include "core/Inflater.h"
#include "core/ServiceOrigin.h"
#include "core/UserDefaults.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/SystemClock.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Zone.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/DjmaxBackupDocument.h"
#include "djmax/data/steam/ReminderFixtures.h"
#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamPriceHistory.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamRegions.h"
#include "djmax/data/steam/SteamServices.h"
#include "djmax/data/steam/SteamStore.h"
#include "osu/data/BeatmapException.h"
#include "osu/data/OsuSite.h"
#include "osu/data/OsuWebSource.h"
#include "osu/data/VeyraSite.h"
#include "osu/online/DefaultVeyraHttp.h"
#include "osu/online/OfficialImages.h"
#include "osu/online/OsuApi.h"
#include "osu/online/SignInProof.h"
#include "osu/online/VeyraApi.h"
#include "osu/preview/PreviewMirrors.h"
#include "osu/preview/PreviewSetCheck.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"

#include "core/ApplicationIdentity.h"
#include "core/DesktopReleaseFeed.h"
#include "core/ReleaseSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>

namespace demo {
namespace {

// The demo account that several cases sign in to. The password is UTF-16 because login and
// deriveCredential are given it in that form.
const std::string kEmail = "demo@scorvane.test";
const std::u16string kPassword = u"scorvane-demo";

/// Runs `body` on an I/O worker, as the app's tasks do, and waits for it.
template <class Body> auto onWorker(Body body)
{
    // The scope's own error handler does nothing, because a failure of body reaches the caller
    // through await(): the taiko case below catches such an exception outside onWorker. Waiting
    // here also lets callers capture their locals by reference.
    core::Scope callers([](std::exception_ptr) {});
    return callers.async(core::Dispatchers::io(), std::move(body)).await();
}

/// The demo services of the whole suite, and the app's environment as they printed it.
class DemoServicesTest : public ::testing::Test {
protected:
    // Runs once for the suite. The services start, print their environment, and the printed lines
    // are then set as real variables before a test creates a client, because the app's factories
    // read their origins from there.
    static void SetUpTestSuite()
    {
        services_ = new DemoServices(DemoOptions {}, [](const std::string& line) {
            // The callback can run on a service's thread while a test reads the lines, so told_ is
            // touched under its mutex.
            std::lock_guard hold(toldMutex_);
            told_.push_back(line);
        });
        startDemoServices(*services_);
        std::ostringstream out;
        services_->print(out);
        printed_ = out.str();
        // The last argument of setenv replaces a value already present, so a developer's own
        // origins cannot leak into the suite.
        for (const auto& [variable, value] : exported()) {
            ::setenv(variable.c_str(), value.c_str(), 1);
        }
    }

    static void TearDownTestSuite()
    {
        // The names come from the saved text in printed_, not from the services. The variables go
        // first, then the servers they point to.
        for (const auto& [variable, value] : exported()) {
            ::unsetenv(variable.c_str());
        }
        delete services_;
        services_ = nullptr;
    }

    /// The printed "export NAME='value'" lines; every other line must be a "#" comment.
    static std::map<std::string, std::string> exported()
    {
        // Worked example: in "export A='b'" the equals sign is at index 8 and the size is 12. The
        // name is then 1 character from index 7, and the value 12 - 8 - 3 = 1 character from index
        // 10, without its quotes.
        std::map<std::string, std::string> variables;
        std::istringstream lines(printed_);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("# ")) {
                continue;
            }
            // The first equals sign ends the name, so a value may contain further ones.
            const std::size_t equals = line.find('=');
            EXPECT_TRUE(line.starts_with("export ") && equals != std::string::npos && line.ends_with('\'')
                && line[equals + 1] == '\'')
                << line;
            // The expectation above does not stop the loop, so a malformed line still gets here.
            // Without room for two quotes after the equals sign, the length computed below would
            // wrap around.
            if (equals != std::string::npos && line.size() >= equals + 3) {
                variables[line.substr(7, equals - 7)] = line.substr(equals + 2, line.size() - equals - 3);
            }
        }
        // The map is ordered by name, which the list of expected names in the first test relies
        // on.
        return variables;
    }

    static std::vector<std::string> told()
    {
        // Returns a copy made under the lock, so callers can look through it while the services
        // add lines.
        std::lock_guard hold(toldMutex_);
        return told_;
    }

    /// A service of the signed-out app over the demo, with its session in memory.
    struct Account {
        Account()
            : service(account::AccountHttp(account::accountHttpClient(), account::accountServiceBaseUrl()),
                account::SessionVault(keychain, "demo.account-session", (directory / "marker").string()), keychain,
                core::systemClock())
        {
        }

        // The order of these members matters: service is built from directory and keychain, so
        // they are declared before it and destroyed after it.
        testing_support::TempDir directory;
        testing_support::InMemoryKeychainStore keychain;
        account::AccountService service;
    };

    // GoogleTest makes a new fixture object for each test, so each one gets its own data home,
    // while the static members below are shared.
    testing_support::ScopedDataHome home_;

private:
    // The services and their state last for the whole suite. A test that changes something on them
    // has to put it back, or later cases see the change.
    static inline DemoServices* services_ = nullptr;
    static inline std::string printed_;
    static inline std::mutex toldMutex_;
    static inline std::vector<std::string> told_;
};

TEST_F(DemoServicesTest, PrintsAnHttpsOriginForEveryServiceTheAppReadsAndTheCertificateToTrust)
{
    // A local copy, so that the certificate entry can be taken out and the rest checked as
    // origins.
    std::map<std::string, std::string> variables = exported();
    const std::string certificate = variables["SCORVANE_EXTRA_CA_FILE"];
    EXPECT_TRUE(std::ifstream(certificate).good()) << certificate;
    variables.erase("SCORVANE_EXTRA_CA_FILE");
    std::vector<std::string> names;
    for (const auto& [variable, origin] : variables) {
        names.push_back(variable);
        EXPECT_TRUE(core::isHttpsOrigin(origin)) << variable << "=" << origin;
    }
    // The expected names are in alphabetical order because the map yields them so. A new service
    // variable has to be added here at its sorted place.
    EXPECT_EQ(names,
        (std::vector<std::string> { "SCORVANE_ACCOUNT_ORIGIN", "SCORVANE_ARCHIVE_ORIGIN", "SCORVANE_AVATAR_ORIGIN",
            "SCORVANE_COMMUNITY_ORIGIN", "SCORVANE_NERINYAN_ORIGIN", "SCORVANE_OSU_ASSETS_ORIGIN",
            "SCORVANE_OSU_AVATAR_ORIGIN", "SCORVANE_OSU_SITE_ORIGIN", "SCORVANE_PRICE_FEED_ORIGIN",
            "SCORVANE_PRICE_HISTORY_ORIGIN", "SCORVANE_RELEASE_GITHUB_ORIGIN", "SCORVANE_RELEASE_ZOZ_ORIGIN",
            "SCORVANE_SAYOBOT_ORIGIN", "SCORVANE_STEAM_API_ORIGIN", "SCORVANE_STEAM_STORE_ORIGIN",
            "SCORVANE_VEYRA_ALTERNATE_API_ORIGIN", "SCORVANE_VEYRA_ALTERNATE_SITE_ORIGIN", "SCORVANE_VEYRA_API_ORIGIN",
            "SCORVANE_VEYRA_AVATAR_ORIGIN", "SCORVANE_VEYRA_SITE_ORIGIN" }));
    // The app reads them where it reads its origins.
    EXPECT_EQ(djmax::archiveBaseUrl(), variables["SCORVANE_ARCHIVE_ORIGIN"] + "/");
    // The account base is compared without a trailing slash, unlike the archive base above and the
    // Steam bases below. Callers that append a path depend on this difference.
    EXPECT_EQ(account::accountServiceBaseUrl(), variables["SCORVANE_ACCOUNT_ORIGIN"]);
    const djmax::SteamEndpoints steam = djmax::SteamEndpoints::fromBuild();
    EXPECT_EQ(steam.storeBase, variables["SCORVANE_STEAM_STORE_ORIGIN"] + "/");
    EXPECT_EQ(steam.newsBase, variables["SCORVANE_STEAM_API_ORIGIN"] + "/");
    EXPECT_EQ(steam.historyBase, variables["SCORVANE_PRICE_HISTORY_ORIGIN"] + "/");
    // This is a full URL, so only its start is compared. The slash ends the port: without it, an
    // origin on port 4000 would also match a URL on port 40001.
    EXPECT_TRUE(steam.managedPricesUrl.starts_with(variables["SCORVANE_PRICE_FEED_ORIGIN"] + "/"));
    EXPECT_EQ(osu::OsuSite::fromEnvironment().origin(), variables["SCORVANE_OSU_SITE_ORIGIN"]);
    EXPECT_EQ(osu::preview::PreviewMirrors::fromEnvironment().sayobot, variables["SCORVANE_SAYOBOT_ORIGIN"]);
    EXPECT_EQ(osu::preview::PreviewMirrors::fromEnvironment().nerinyan, variables["SCORVANE_NERINYAN_ORIGIN"]);
    // First with the two origins handed in, then further down through fromEnvironment(), so both
    // ways to build the image rule accept the demo's avatar addresses.
    EXPECT_TRUE(osu::online::OfficialImages(osu::OsuSite::fromEnvironment(),
        { variables["SCORVANE_OSU_ASSETS_ORIGIN"], variables["SCORVANE_OSU_AVATAR_ORIGIN"] })
                    .imageUrl(variables["SCORVANE_OSU_AVATAR_ORIGIN"] + "/7"));
    // The fields are positional: API, alternate API, avatar, site, alternate site. Two swapped
    // variables would fail here.
    EXPECT_EQ(osu::VeyraSite::fromEnvironment(),
        (osu::VeyraSite { variables["SCORVANE_VEYRA_API_ORIGIN"], variables["SCORVANE_VEYRA_ALTERNATE_API_ORIGIN"],
            variables["SCORVANE_VEYRA_AVATAR_ORIGIN"], variables["SCORVANE_VEYRA_SITE_ORIGIN"],
            variables["SCORVANE_VEYRA_ALTERNATE_SITE_ORIGIN"] }));
    EXPECT_TRUE(
        osu::online::OfficialImages::fromEnvironment().imageUrl(variables["SCORVANE_VEYRA_AVATAR_ORIGIN"] + "/1000"));
}

TEST_F(DemoServicesTest, ThePrivateServersDemoPlayerIsFoundByItsLinkAndItsMapsVerify)
{
    const osu::VeyraSite site = osu::VeyraSite::fromEnvironment();
    osu::online::VeyraApi api(std::make_shared<osu::online::DefaultVeyraHttp>(site), core::systemClock(),
        osu::online::VeyraApi::Hosts {
            site.avatarOrigin, exported()["SCORVANE_OSU_ASSETS_ORIGIN"], osu::online::VeyraProfileSites::of(site) });
    // The player is looked up by the address of the profile page, not by number, as if the link
    // had been pasted.
    const osu::online::OsuPlayer player
        = onWorker([&] { return api.lookup(site.siteOrigin + "/user/1000", false, osu::online::Ruleset::Mania); });
    EXPECT_EQ(player.name, "VeyraDemo");
    EXPECT_EQ(player.country, "CN");
    const std::vector<osu::online::OsuScore> best
        = onWorker([&] { return api.scores(1000, osu::online::Ruleset::Mania, false); });
    // Asserted because the entries 0 and 5 are read below.
    ASSERT_EQ(best.size(), 18U);
    const osu::online::OsuMap confirmed = onWorker([&] { return api.verifyMap(best[0].map); });
    ASSERT_TRUE(confirmed.cover.has_value());
    EXPECT_TRUE(confirmed.officialReference);
    // The sixth score's map is one the demo does not confirm: it has to come back unchanged and
    // unmarked, where the first one gained a cover and the official mark.
    const osu::online::OsuMap unlisted = onWorker([&] { return api.verifyMap(best[5].map); });
    EXPECT_EQ(unlisted, best[5].map);
    EXPECT_FALSE(unlisted.officialReference);

    const core::HttpClient client = core::platformHttpClient();
    // Each picture address must pass the app's own image rule and also be served; either check
    // alone would miss a wrong origin or a missing route.
    for (const std::string& picture : { *confirmed.cover, *player.avatar }) {
        EXPECT_TRUE(osu::online::OfficialImages::fromEnvironment().imageUrl(picture)) << picture;
        const core::HttpResponse answer = onWorker([&] { return client.send({ "GET", picture, {}, {} }, 1 << 22); });
        EXPECT_EQ(answer.status, 200) << picture;
    }
}

TEST_F(DemoServicesTest, BothMirrorsServeTheGeneratedSets)
{
    const core::HttpClient client = core::platformHttpClient();
    const osu::preview::PreviewMirrors mirrors = osu::preview::PreviewMirrors::fromEnvironment();
    for (const osu::preview::PreviewSource mirror :
        { osu::preview::PreviewSource::Sayobot, osu::preview::PreviewSource::Nerinyan }) {
        // Three sets from two mirrors give six downloads, with the URLs built by the app's own
        // PreviewMirrors.
        for (const std::int64_t setId : { 5001, 5004, 900 }) {
            core::HttpRequest request;
            request.url = mirrors.downloadUrl(mirror, setId);
            const core::HttpResponse response = onWorker([&] { return client.send(request, 64 * 1024 * 1024); });
            ASSERT_EQ(response.status, 200) << request.url;
            // Declared inside the loop, so each set is written to a fresh directory that is
            // removed before the next one.
            const testing_support::TempDir dir;
            const std::string path = (dir / "set.osz").string();
            // The stream is a temporary: it is flushed and closed at the end of this statement,
            // before isValidSet opens the path. Binary mode keeps the archive's bytes as received.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(response.body.data()),
                    static_cast<std::streamsize>(response.body.size()));
            EXPECT_TRUE(osu::preview::isValidSet(path)) << request.url;
        }
    }
}

TEST_F(DemoServicesTest, TheDemoAccountLinksItsOsuPlayerThroughTheSitesPage)
{
    Account signedOut;
    account::AccountService& service = signedOut.service;
    onWorker([&] {
        service.login(kEmail, kPassword);
        return true;
    });
    // The account's id is read after the login, since the relay is bound to it.
    const std::string id = service.state().value().user->id;
    const account::hub::OsuRequestRelay relay(service, id);
    core::json::Value start = core::json::Value::object();
    // The start request carries only the SHA-256 of the verifier. The verifier itself follows in
    // the complete request, which lets the service tell that both come from the same client.
    start.set("challenge", core::json::Value::string(core::sha256Hex(core::bytesOf(std::string("verifier")))));
    const core::json::Value flow = onWorker([&] { return relay.request("/v1/osu/auth/start", "POST", start); });
    const std::string address(flow.find("authorize_url")->asString());
    // The check returns the address it accepts, so equality shows that the demo's sign-in page
    // passes the app's rule for the osu! site.
    EXPECT_EQ(osu::online::checkedAuthorizeAddress(address, osu::OsuSite::fromEnvironment()), address);

    // The browser's visit completes the flow.
    const core::HttpClient client = core::platformHttpClient();
    // This visit has to come between start and complete.
    EXPECT_EQ(onWorker([&] {
        return client.send(core::HttpRequest { "GET", address, {}, std::nullopt }, 65536).status;
    }),
        200);
    core::json::Value complete = core::json::Value::object();
    // The id ties the completion to the flow started above.
    complete.set("flow_id", *flow.find("flow_id"));
    complete.set("verifier", core::json::Value::string("verifier"));
    const core::json::Value done = onWorker([&] { return relay.request("/v1/osu/auth/complete", "POST", complete); });
    EXPECT_EQ(done.find("status")->asString(), "completed");
    EXPECT_EQ(done.find("user")->find("username")->asString(), "Demo Player");

    core::json::Value read = core::json::Value::object();
    // The osu! API path travels as data inside the body of a relay request, and is built by the
    // same function the app uses.
    read.set(
        "path", core::json::Value::string(osu::online::OsuApi::scoresPath(7, osu::online::Ruleset::Mania, false, 40)));
    const core::json::Value page = onWorker([&] { return relay.request("/v1/osu/api", "POST", read); });
    // The status of the relayed call is a number inside the JSON answer, so it is compared by its
    // literal text.
    EXPECT_EQ(page.find("status")->literal(), "200");
    EXPECT_EQ(page.find("data")->elements().size(), 5U);
    // Unlinks the player again, because the demo account is shared with the suite's other cases.
    onWorker([&] { return relay.request("/v1/osu/auth/unlink", "POST", core::json::Value::object()); });
}

TEST_F(DemoServicesTest, BothUpdateSourcesOfferANewerRelease)
{
    const core::DesktopReleaseFeed feed = core::DesktopReleaseFeed::fromBuild();
    for (const std::string_view source : { core::kZozSource, core::kGitHubSource }) {
        const core::BrowserReleaseInfo release = onWorker([&] { return feed.latest(source); });
        EXPECT_EQ(release.versionName, "9.0.0") << source;
        // A release without a version code counts as 0 here, so it fails the comparison instead of
        // being dereferenced.
        EXPECT_GT(release.versionCode.value_or(0), core::ApplicationIdentity::fromContext().versionCode) << source;
    }
}

TEST_F(DemoServicesTest, TheOsuSiteServesAChartOfEachKeyModeAndRefusesTaiko)
{
    osu::OsuWebSource source(osu::OsuWebSource::defaultClient(), osu::OsuSite::fromEnvironment());
    // Pairs of beatmap id and the key count that its header must report.
    for (const auto& [id, keys] :
        std::vector<std::pair<std::int64_t, std::int32_t>> { { 1001, 4 }, { 1002, 6 }, { 1003, 7 } }) {
        // The init-capture gives the lambda an ordinary variable in place of the structured
        // binding.
        const osu::BeatmapFile file = onWorker([&, id = id] { return source.download(id); });
        EXPECT_EQ(file.header.keys, keys) << id;
    }
    try {
        // The exception is thrown on the worker and arrives here through await(). If none comes,
        // the next line records the failure.
        static_cast<void>(onWorker([&] { return source.download(1004); }));
        ADD_FAILURE() << "a taiko chart was taken";
    } catch (const osu::BeatmapException& failure) {
        // The message is compared word for word, so a change to the app's text has to be made here
        // too.
        EXPECT_EQ(failure.message(), "这是 osu!taiko 谱面 · 仅支持 osu!mania");
    }
}

TEST_F(DemoServicesTest, TheArchiveServesItsCatalogAndAGeneratedJacketOfEverySong)
{
    const djmax::ArchiveApi archive(djmax::archiveHttpClient(), djmax::archiveBaseUrl());
    const djmax::Catalog catalog = onWorker([&] { return archive.catalog(); });
    // Also guarantees that front() and back() below have a song to return.
    ASSERT_GT(catalog.songs.size(), 100U);
    EXPECT_FALSE(catalog.packs.empty());

    // The address the app builds for a song without a jacket of its own.
    const core::HttpClient client = core::platformHttpClient();
    // The first and the last song stand in for the whole catalog, which keeps the case to two
    // downloads.
    for (const djmax::Song& song : { catalog.songs.front(), catalog.songs.back() }) {
        core::HttpRequest request;
        // The base already ends in a slash, so none is added. The song's title is a number here
        // and becomes the file name.
        request.url = djmax::archiveBaseUrl() + "s3/images/jackets/" + std::to_string(song.title) + ".jpg";
        const core::HttpResponse response = onWorker([&] { return client.send(request, 8 * 1024 * 1024); });
        ASSERT_EQ(response.status, 200) << request.url;
        // Decoding shows that the body is a real image and not just an answer with status 200.
        const core::Bitmap jacket = core::decodeBitmap(response.body, 1024, 1024);
        EXPECT_EQ(jacket.width, jacket.height);
        EXPECT_GE(jacket.width, 128);
    }
}

TEST_F(DemoServicesTest, TheAvatarServiceDrawsAnAvatarForAnyQqNumber)
{
    const core::HttpClient client = core::platformHttpClient();
    core::HttpRequest request;
    // The origin is read straight from the environment that SetUpTestSuite filled.
    request.url = std::string(std::getenv("SCORVANE_AVATAR_ORIGIN")) + "/g?b=qq&nk=10001&s=640";
    const core::HttpResponse response = onWorker([&] { return client.send(request, 8 * 1024 * 1024); });
    ASSERT_EQ(response.status, 200);
    EXPECT_GT(core::decodeBitmap(response.body, 1024, 1024).width, 0);
}

TEST_F(DemoServicesTest, TheDemoAccountSignsInReadsItsNoticesAndExportsItsBackups)
{
    Account signedOut;
    account::AccountService& service = signedOut.service;

    // Sent through the transport directly and before the login, so the bootstrap has to be
    // available to a signed-out app.
    const core::json::Value published
        = onWorker([&] { return service.transport().request("/v1/app/bootstrap", "GET", std::nullopt, std::nullopt); });
    const account::ServiceBootstrap bootstrap = account::decodeServiceBootstrap(published);
    // checked() throws on a document the app would refuse.
    EXPECT_NO_THROW(bootstrap.checked());
    EXPECT_EQ(bootstrap.policy.mode, "none");
    std::vector<std::string> audiences;
    // Only popup notices are collected, in the order served, so the expected list fixes both their
    // number and their order.
    for (const account::ServiceNotice& notice : bootstrap.notices) {
        if (notice.popup) {
            audiences.push_back(notice.audience);
        }
    }
    EXPECT_EQ(audiences, (std::vector<std::string> { "all", "djmax" }));

    onWorker([&] {
        service.login(kEmail, kPassword);
        return true;
    });
    const std::optional<account::AccountUser> user = service.state().value().user;
    // Asserted because the user's id is dereferenced in the requests below.
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->email, kEmail);
    const core::json::Value access
        = onWorker([&] { return service.request("/v1/me/access", "GET", std::nullopt, user->id); });
    // The capability is a JSON value and is compared through its text, so a missing right and a
    // false one are both told from "true".
    EXPECT_EQ(access.find("capabilities")->find("game.djmax")->toText(), "true");

    // As the security page exports: the account document, then the cloud backups it lists.
    core::json::Value body = core::json::Value::object();
    // The password itself is not sent: the body holds the credential derived from it, with the
    // version of that derivation beside it.
    body.set("current_password", core::json::Value::string(account::deriveCredential(kPassword)));
    body.set("credential_version", core::json::Value::number(account::CREDENTIAL_VERSION));
    // The remote has no connection of its own and sends through this function. It captures service
    // and user by reference, so it must not outlive them.
    const account::backup::BackupRemote remote(
        [&](std::string_view path, std::string_view method, const std::optional<core::json::Value>& sent) {
            return service.request(path, method, sent, user->id);
        });
    const std::string archive = onWorker([&] {
        // The account document is requested first; the export then fetches the backups through the
        // remote and returns the path of the archive it wrote.
        const core::json::Value document = service.request("/v1/me/export", "POST", body, user->id);
        return account::signin::exportAccountBackup(
            document, remote, [] {}, signedOut.directory.path().string());
    });
    std::ifstream file(archive, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    const std::string zip { std::istreambuf_iterator<char>(file), {} };
    // A ZIP stores entry names uncompressed, so a plain search of its bytes finds them without
    // unpacking.
    EXPECT_NE(zip.find("account.json"), std::string::npos);

    // Every backed-up object is a document the app would take back.
    const core::json::Value summary = onWorker([&] { return remote.summary(); });
    // A view into summary, which therefore has to stay alive while players is used.
    const std::span<const core::json::Value> players = summary.find("players")->elements();
    ASSERT_EQ(players.size(), 1U);
    const std::int64_t player = *core::json::parseInteger(players.front().toText());
    EXPECT_NE(zip.find("djmax/" + std::to_string(player) + "/index.json"), std::string::npos);
    const account::backup::BackupIndex index = onWorker([&] { return remote.index(player); });
    // Without this, an empty index would skip the loop and the case would pass with nothing
    // checked.
    ASSERT_FALSE(index.refs.empty());
    for (const account::backup::BackupRef& ref : index.refs) {
        const core::Bytes object = onWorker([&] { return remote.download(player, ref); });
        // The object is stored as gzip; the last argument caps the unpacked size at 64 MiB.
        const core::Bytes json = core::decompressBytes(object, core::CompressionFormat::Gzip, 64 * 1024 * 1024);
        const djmax::DjmaxBackupDocument document
            = djmax::decodeDjmaxBackupDocument(core::json::parse(core::textOf(json)));
        EXPECT_NO_THROW((void)document.checked()) << ref.sha;
        // The kind written in the document has to agree with the one the index lists for it.
        EXPECT_EQ(document.kind, ref.kind);
    }
}

// The notices route fails on demand, for a guest's home refresh to report, and works again.
TEST_F(DemoServicesTest, TheNoticesRouteFailsOnDemandAndWorksAgain)
{
    Account signedOut;
    account::AccountService& service = signedOut.service;
    const core::HttpClient client = core::platformHttpClient();
    // Sets the fault through the demo's own route. The status is spliced in unquoted and so
    // becomes a JSON number: fault("503") sends "status":503.
    const auto fault = [&](const char* status) {
        const std::string body = std::string(R"({"method":"GET","path":"/v1/app/bootstrap","status":)") + status + "}";
        const core::HttpRequest request { "POST", account::accountServiceBaseUrl() + "/demo/fault",
            { { "Content-Type", "application/json" } }, body };
        // This is the answer of the fault route itself, which must be 200 whatever status it was
        // asked to inject.
        EXPECT_EQ(onWorker([&] { return client.send(request, 65536).status; }), 200);
    };
    // Folds both outcomes into one number: 200 if the request returns, otherwise the status
    // carried by the AccountError.
    const auto bootstrap = [&] {
        return onWorker([&] {
            try {
                (void)service.transport().request("/v1/app/bootstrap", "GET", std::nullopt, std::nullopt);
                return 200;
            } catch (const account::AccountError& refused) {
                return refused.status();
            }
        });
    };
    fault("503");
    EXPECT_EQ(bootstrap(), 503);
    // Status 0 lifts the fault. The services are shared, so a fault left in place would break
    // other cases that read the bootstrap.
    fault("0");
    EXPECT_EQ(bootstrap(), 200);
}

TEST_F(DemoServicesTest, ARouteSwitchesTheDemoAccountsRightToTakePartInEvents)
{
    Account signedIn;
    account::AccountService& service = signedIn.service;
    onWorker([&] {
        service.login(kEmail, kPassword);
        return true;
    });
    const std::string id = service.state().value().user->id;
    // Asks the service anew at each call, so a switch made in between shows up without another
    // login.
    const auto participates = [&] {
        const core::json::Value access
            = onWorker([&] { return service.request("/v1/me/access", "GET", std::nullopt, id); });
        return access.find("capabilities")->find("events.participate")->toText();
    };
    // Returns the status instead of checking it, because the last call below expects a refusal.
    const auto post = [&](const std::string& body) {
        core::HttpRequest request;
        request.method = "POST";
        request.url = account::accountServiceBaseUrl() + "/demo/events-participate";
        request.headers = { { "Content-Type", "application/json" } };
        request.body = body;
        return onWorker([&] { return core::platformHttpClient().send(request, 64 * 1024).status; });
    };
    EXPECT_EQ(participates(), "true");
    // The suite's other cases meet the right given back.
    for (const char* allowed : { "false", "true" }) {
        // The word is spliced in without quotes and becomes a JSON boolean. The same word then
        // serves as the expected capability text and as the end of the told line.
        ASSERT_EQ(post(std::string(R"({"allowed":)") + allowed + "}"), 200);
        EXPECT_EQ(participates(), allowed);
        // Compares the newest line, so the read of the access document just before must not have
        // told one of its own.
        EXPECT_EQ(told().back(), std::string("events: events.participate of ") + kEmail + " is now " + allowed);
    }
    // A string where a boolean belongs has to be refused, and the right must keep its last value.
    EXPECT_EQ(post(R"({"allowed":"maybe"})"), 400);
    EXPECT_EQ(participates(), "true");
}

TEST_F(DemoServicesTest, RegistrationMailsTheDemoCodeAfterTheHumanCheckPage)
{
    Account signedOut;
    account::AccountService& service = signedOut.service;
    const std::string email = "new-player@scorvane.test";
    const account::HumanChallenge human = onWorker([&] { return service.startHuman(email, "register"); });

    // The page the check's web view loads hands the service's token to the app's bridge.
    core::HttpRequest page;
    page.url = human.url;
    const core::HttpResponse shown = onWorker([&] { return core::platformHttpClient().send(page, 1024 * 1024); });
    ASSERT_EQ(shown.status, 200);
    // The token appears inside the script call as the page would run it, so this checks the
    // bridge's name and quoting as well as the token.
    EXPECT_NE(core::textOf(shown.body)
                  .find("window.qzHuman.complete('" + testing_support::FakeAccountService::humanToken() + "')"),
        std::string::npos);

    const account::EmailChallenge challenge
        = onWorker([&] { return service.challenge(human, testing_support::FakeAccountService::humanToken()); });
    const std::vector<std::string> mails = told();
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back(), "mail to " + email + " (register): code 246810");
    onWorker([&] {
        // The argument is evaluated first, so the mailed code is verified before the password is
        // set.
        service.completePassword(service.verifyEmail(challenge, "246810"), u"another-password");
        return true;
    });
    // No login call was made: completing the registration has to leave the new user signed in.
    ASSERT_TRUE(service.state().value().user.has_value());
    EXPECT_EQ(service.state().value().user->email, email);
}

TEST_F(DemoServicesTest, TheSteamHomeSeesTheSeasonRunningAndDealsDifferByRegion)
{
    // The resources, settings and dispatcher are declared before the store that is built from
    // them, so they are still there when it is destroyed.
    const djmax::DirectoryResourceRoot resources(djmax::DirectoryResourceRoot::defaultDirectory());
    testing_support::TempDir settings;
    djmax::test::InlineDispatcher main;
    const djmax::SteamServices steam = djmax::steamServices(djmax::SteamEndpoints::fromBuild(), core::systemClock());
    djmax::SteamStore store(djmax::SteamStore::Collaborators { steam.api, steam.feed, core::systemClock(), resources,
        djmax::PassReminder(djmax::PassReminder::Collaborators { core::systemClock(),
            std::make_shared<core::UserDefaults>((settings / "user-defaults.json").string()),
            std::make_shared<djmax::test::FakeNotificationCenter>(), resources, main,
            [] { return *core::text::Zone::named("Asia/Seoul"); }, "net.scorvane.demo" }),
        { "127.0.0.1" } });
    // The home is loaded first and then the prices of each region, all in one worker task, so the
    // state read below is that of a finished refresh.
    onWorker([&] {
        store.home(true);
        for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
            store.prices(region.code, true, false);
        }
        return true;
    });
    const djmax::SteamState state = store.state().value();
    EXPECT_EQ(state.homeError, std::nullopt);
    // The news announce the known season from its first day; the app ships when it ends.
    ASSERT_TRUE(state.index.has_value());
    const std::vector<djmax::SteamPass>& seasons = state.passes;
    const auto known = std::find_if(seasons.begin(), seasons.end(),
        [&](const djmax::SteamPass& pass) { return pass.season == state.index->season; });
    // Asserted because known is dereferenced from here on, and end() must not be.
    ASSERT_NE(known, seasons.end());
    const std::int64_t now = core::systemClock().wallMillis();
    const bool begun = djmax::seoulDate(now) >= djmax::parseSteamDate(known->startDate);
    // The expected state depends on today's date, so it is worked out from the clock: "gap" once
    // the season has ended, "available" from its first day in Seoul, "unconfirmed" before that.
    // The case therefore holds on whatever day it runs.
    EXPECT_EQ(state.passState, known->hasEnded(now) ? "gap" : begun ? "available" : "unconfirmed");
    const std::vector<djmax::SteamProduct> packs = djmax::steamProducts(state.index->products, "", true);
    // Asserted because packs is indexed by position below.
    ASSERT_EQ(packs.size(), djmax::HOME_PRODUCT_COUNT);
    // The store's headers pass the app's address rule once loopback is an image host.
    for (const djmax::SteamProduct& pack : packs) {
        EXPECT_TRUE(pack.image.starts_with("https://127.0.0.1:")) << pack.name;
    }

    std::map<std::string, int> discounted;
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        // at() throws for a region without quotes, so a region that failed to load cannot pass
        // unnoticed.
        const auto& quotes = state.quotes.at(std::string(region.code));
        for (const auto& [id, quote] : quotes) {
            // Adding 0 still creates the entry, so a region with quotes but no discount would
            // appear in the comparison with a count of 0.
            discounted[std::string(region.code)] += quote.discount > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(discounted,
        (std::map<std::string, int> { { "cn", 2 }, { "hk", 2 }, { "jp", 2 }, { "kr", 1 }, { "tw", 2 }, { "us", 2 } }));
    // Korea's fourth pack has only the price-history service's reference; Taiwan has no price for
    // the newest pack, and says so.
    EXPECT_EQ(state.quotes.at("kr").at(packs[3].appId).source, "heybox");
    EXPECT_EQ(state.quotes.at("tw").count(packs[0].appId), 0U);
    EXPECT_EQ(state.errors.count("tw"), 1U);
    // Together with the line above, this shows that Taiwan is the one region with an error.
    EXPECT_EQ(state.errors.size(), 1U);

    const djmax::SteamPriceHistory history
        = onWorker([&] { return store.history().load(packs[1].appId, "hk", false); });
    ASSERT_TRUE(history.sourceLow.has_value());
    // The service's own low has to lie below the latest point, so the history is more than a
    // repeat of the current price.
    EXPECT_LT(*history.sourceLow, history.points.back().amount);
    EXPECT_NE(djmax::recentQuote(history, core::systemClock().wallMillis()), std::nullopt);
}

} // namespace
} // namespace demo
