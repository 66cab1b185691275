#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {
class FakeAccountService;
class LoopbackServer;
} // namespace testing_support

namespace demo {

/// What the user chose on the command line.
struct DemoOptions {
    /// The account service's update policy forces an update on every version of the app.
    bool forceUpdate = false;
};

/// The running fakes of the demo and what the app needs to use them: each service's registration
/// starts its fake, keeps it here and names the environment variable that points the app at it.
class DemoServices {
public:
    /// `tell` receives the lines the services report while they run (the codes they "mail"), on
    /// their server threads.
    DemoServices(DemoOptions options, std::function<void(const std::string&)> tell);

    [[nodiscard]] const DemoOptions& options() const { return options_; }

    /// Keeps `fake` serving until the program ends; returns it for scripting.
    template <class Fake> Fake& keep(std::unique_ptr<Fake> fake)
    {
        Fake& kept = *fake;
        fakes_.push_back(std::shared_ptr<Fake>(std::move(fake)));
        return kept;
    }

    /// One line of the environment to print.
    void set(std::string variable, std::string value);

    /// A line that tells the user what a fake serves.
    void note(std::string line);

    /// Reports `line` as something a service did just now.
    void tell(const std::string& line) const { tell_(line); }

    /// The notes, then the environment as shell "export" lines.
    void print(std::ostream& out) const;

    /// The account service's fake, once it runs, for the services it relays.
    [[nodiscard]] testing_support::FakeAccountService* account() const { return account_; }
    void setAccount(testing_support::FakeAccountService& account) { account_ = &account; }

    /// The environment, in the order it was set.
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& environment() const { return environment_; }

private:
    DemoOptions options_;
    std::function<void(const std::string&)> tell_;
    std::vector<std::shared_ptr<void>> fakes_;
    std::vector<std::pair<std::string, std::string>> environment_;
    std::vector<std::string> notes_;
    testing_support::FakeAccountService* account_ = nullptr;
};

/// Starts every service below and names the certificate the app must trust besides the system's.
void startDemoServices(DemoServices& services);

/// Each registration starts one service's fake; adding a service is adding one of these.
void registerArchiveService(DemoServices& services);
void registerAccountService(DemoServices& services);
void registerAvatarService(DemoServices& services);
void registerSteamServices(DemoServices& services);
void registerPriceServices(DemoServices& services);
void registerOsuSite(DemoServices& services);
/// The private osu! server's two API hosts with the demo's players, and its avatar host.
void registerVeyraServer(DemoServices& services);
void registerReleaseServices(DemoServices& services);
/// The official site's API and sign-in page on `site`, the pictures they name, and the account
/// service's osu! relay to them; called by registerOsuSite.
void serveOsuApi(DemoServices& services, testing_support::LoopbackServer& site);
void registerPreviewMirrors(DemoServices& services);
/// The lobby's rooms on the account service's fake, the demo account in one; called by
/// registerAccountService.
void serveDemoLobby(testing_support::FakeAccountService& service, DemoServices& services, const std::string& accountId);
/// The community web site beside the account service's fake, which gives out its tickets; called
/// by registerAccountService.
void serveDemoCommunitySite(testing_support::FakeAccountService& service, DemoServices& services);
/// The demo account's inbox on the account service's fake; called by registerAccountService.
void serveDemoInbox(testing_support::FakeAccountService& service, DemoServices& services);
/// The events catalogue, documents and points on the account service's fake, and the switch of
/// the "events.participate" capability of the account `email`; called by registerAccountService.
void serveDemoEvents(testing_support::FakeAccountService& service, DemoServices& services, const std::string& email);

} // namespace demo
