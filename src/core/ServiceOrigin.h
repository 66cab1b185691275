#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The origin of the outside service `service` ("ARCHIVE", "ACCOUNT", "AVATAR"…): the environment
/// variable SCORVANE_<service>_ORIGIN when it is set and not empty, else `builtIn`. So the whole
/// app can run against loopback fakes while release builds keep their own origins.
///
/// An origin is "https://", a host and an optional port, with no path, query, fragment or user
/// info. A set variable that is not one throws InvalidArgument naming the variable.
[[nodiscard]] std::string serviceOrigin(std::string_view service, std::string_view builtIn);

/// Whether `text` is such an https origin.
[[nodiscard]] bool isHttpsOrigin(std::string_view text);

/// The PEM file that SCORVANE_EXTRA_CA_FILE names, when it is set and not empty: anchors that HTTP
/// clients trust besides the system's.
[[nodiscard]] std::optional<std::string> extraCaFileFromEnvironment();

} // namespace core
