#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace games {

/// One game the app offers: its key, its display name, and whether it is past development.
class GameDefinition {
public:
    /// Throws InvalidArgument ("Failed requirement.") when `id` or `name` is blank.
    GameDefinition(std::string id, std::string name, bool available);

    /// The game's key; capability keys are "game." + id.
    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    /// False marks the game as still in development.
    [[nodiscard]] bool available() const { return available_; }

    friend bool operator==(const GameDefinition&, const GameDefinition&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "GameDefinition(id=…, name=…, available=true|false)".
    [[nodiscard]] std::string toString() const;

private:
    std::string id_;
    std::string name_;
    bool available_;
};

} // namespace games

template <> struct std::hash<games::GameDefinition> {
    std::size_t operator()(const games::GameDefinition& game) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(game.hashCode()));
    }
};
