#pragma once

#include "games/GameRequestToken.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace games {

/// Lets a long request find out, before it publishes, whether the world it started for still
/// exists: tokens taken before the latest advance() are stale. Thread-safe.
class GameRequestGate {
public:
    explicit GameRequestGate(std::string gameId);

    GameRequestGate(const GameRequestGate&) = delete;
    GameRequestGate& operator=(const GameRequestGate&) = delete;

    [[nodiscard]] const std::string& gameId() const { return gameId_; }
    [[nodiscard]] std::int64_t generation() const { return generation_.load(); }

    /// A token for `accountId` at the current generation.
    [[nodiscard]] GameRequestToken token(std::string accountId) const;

    /// True when the token names this gate's game and the current generation. The account is not
    /// compared: a caller that must know the player is unchanged compares the key itself.
    [[nodiscard]] bool isCurrent(const GameRequestToken& token) const;

    /// Makes every token taken so far stale.
    void advance();

private:
    std::string gameId_;
    std::atomic<std::int64_t> generation_ { 0 };
};

} // namespace games
