#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace djmax {

class RecordRefresher;
struct RepositoryParts;

/// Which player the data space queries, and demo mode. Every switch holds the player lock, stops
/// the refresh under way and makes the requests of the previous player stale before it changes
/// anything, then starts a refresh of the new one.
class PlayerSwitch {
public:
    PlayerSwitch(RepositoryParts& parts, RecordRefresher& refresher)
        : parts_(parts)
        , refresher_(refresher)
    {
    }

    /// See Repository::configure.
    void configure(std::string_view method, const std::optional<std::string>& value);

    /// See Repository::exitDemo.
    void exitDemo();

private:
    /// Makes the running refresh and every request of the previous player stale.
    void leavePlayer();
    void enterDemo();

    RepositoryParts& parts_;
    RecordRefresher& refresher_;
};

} // namespace djmax
