#include "DemoServices.h"

namespace demo {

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

} // namespace demo
