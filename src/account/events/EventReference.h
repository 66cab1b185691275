#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace account::events {

/// A player's DJ POWER standing in one key mode, as the events screen takes it for an entry.
struct EventReference {
    std::int32_t button = 0;
    /// The player number in plain decimal.
    std::string player;
    std::string nickname;
    /// The DJ CLASS conversion; none without a DJ CLASS.
    std::optional<double> total;
    /// The DJ CLASS name; "" without one.
    std::string rank;
    /// The highest DJ POWER of the board's BASIC and NEW parts; none for an empty part.
    std::optional<double> basic;
    std::optional<double> new_;
    std::int64_t queriedAt = 0;
    bool demo = false;

    friend bool operator==(const EventReference&, const EventReference&) = default;
};

} // namespace account::events
