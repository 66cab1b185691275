#include "DemoServices.h"

#include "support/TestCertificates.h"

namespace demo {

DemoServices::DemoServices(DemoOptions options, std::function<void(const std::string&)> tell)
    : options_(options)
    , tell_(std::move(tell))
{
}

void DemoServices::set(std::string variable, std::string value)
{
    environment_.emplace_back(std::move(variable), std::move(value));
}

void DemoServices::note(std::string line)
{
    notes_.push_back(std::move(line));
}

void DemoServices::print(std::ostream& out) const
{
    for (const std::string& line : notes_) {
        out << "# " << line << '\n';
    }
    for (const auto& [variable, value] : environment_) {
        out << "export " << variable << "='" << value << "'\n";
    }
    out.flush();
}

void startDemoServices(DemoServices& services)
{
    // In the order of the table of variables in docs/demo-services.md.
    for (const auto registration : { &registerArchiveService, &registerAccountService, &registerAvatarService,
             &registerSteamServices, &registerPriceServices, &registerOsuSite, &registerVeyraServer,
             &registerPreviewMirrors, &registerReleaseServices }) {
        registration(services);
    }
    services.set("SCORVANE_EXTRA_CA_FILE", testing_support::TestCertificates::shared().caFile().string());
    services.note("the certificate lives as long as this program; stop it with Ctrl+C");
}

} // namespace demo
