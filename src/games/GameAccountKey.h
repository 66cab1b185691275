#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace games {

/// Whose data a request belongs to: one game and one account of it.
struct GameAccountKey {
    std::string gameId;
    /// The account or player, in whatever form the key's owner chooses.
    std::string accountId;

    friend bool operator==(const GameAccountKey&, const GameAccountKey&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "GameAccountKey(gameId=…, accountId=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace games

template <> struct std::hash<games::GameAccountKey> {
    std::size_t operator()(const games::GameAccountKey& key) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.hashCode()));
    }
};
