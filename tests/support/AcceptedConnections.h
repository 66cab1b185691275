#pragma once

#include <optional>

namespace testing_support {

/// Shuts down, without closing, every TCP connection this process accepted on 127.0.0.1:`localPort`,
/// or only the one from `peerPort` when given. The owner of each socket then sees its reads end and
/// its writes fail, and closes it as usual.
void shutDownAcceptedConnections(int localPort, std::optional<int> peerPort = std::nullopt);

} // namespace testing_support
