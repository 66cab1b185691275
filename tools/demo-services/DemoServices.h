#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace demo {

/// The running fakes of the demo and what the app needs to use them: each service's registration
/// starts its fake, keeps it here and names the environment variable that points the app at it.
class DemoServices {
public:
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

    /// The notes, then the environment as shell "export" lines.
    void print(std::ostream& out) const;

private:
    std::vector<std::shared_ptr<void>> fakes_;
    std::vector<std::pair<std::string, std::string>> environment_;
    std::vector<std::string> notes_;
};

/// Each registration starts one service's fake; adding a service is adding one of these.
void registerArchiveService(DemoServices& services);
void registerAccountService(DemoServices& services);

} // namespace demo
