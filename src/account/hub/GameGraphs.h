#pragma once

#include <memory>
#include <optional>
#include <string>

namespace account::hub {

class PlayerGraph;

/// Where the hub opens and closes the per-player graph; the application implements it. Both
/// operations block a worker thread (never Main).
class GameGraphs {
public:
    virtual ~GameGraphs() = default;

    /// The graph of `uid` in the data space `storageId`, reusing the open one when both match and
    /// closing it otherwise. Failures of building the graph reach the caller.
    [[nodiscard]] virtual std::shared_ptr<PlayerGraph> open(const std::string& uid, const std::string& storageId) = 0;
    /// Closes the open graph when it belongs to `expectedUid`; with none, closes whatever is open.
    virtual void close(const std::optional<std::string>& expectedUid) = 0;
};

} // namespace account::hub
