#include "core/ServiceOrigin.h"

#include "core/Failure.h"
#include "core/UriParser.h"

#include <cstdlib>

namespace core {

namespace {

constexpr std::string_view kScheme = "https://";

std::optional<std::string> environmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || value[0] == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace

bool isHttpsOrigin(std::string_view text)
{
    if (!text.starts_with(kScheme)) {
        return false;
    }
    const std::string_view authority = text.substr(kScheme.size());
    if (authority.find_first_of("/?#@\\") != std::string_view::npos) {
        return false;
    }
    const std::optional<UriParts> parts = parseUri(text);
    return parts && parts->host && !parts->host->empty();
}

std::string serviceOrigin(std::string_view service, std::string_view builtIn)
{
    const std::string variable = "SCORVANE_" + std::string(service) + "_ORIGIN";
    const std::optional<std::string> configured = environmentValue(variable);
    if (!configured) {
        return std::string(builtIn);
    }
    if (!isHttpsOrigin(*configured)) {
        throw InvalidArgument(variable + " is not an https origin (https://host[:port])");
    }
    return *configured;
}

std::optional<std::string> extraCaFileFromEnvironment()
{
    return environmentValue("SCORVANE_EXTRA_CA_FILE");
}

} // namespace core
