#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace account::lobby {

/// One choice of a form row: (identifier, shown text).
using LobbyChoice = std::pair<std::string_view, std::string_view>;

/// The room form's state and rules: where each field starts, the input limits (UTF-16 units, never
/// splitting a surrogate pair), the game reset, the capacity bounds, the check and the room body.
/// Plain value; the screen keeps one per opening of the form.
class LobbyForm {
public:
    static constexpr std::size_t TITLE_LIMIT = 60;
    static constexpr std::size_t GAME_ROOM_LIMIT = 120;
    static constexpr std::size_t PASSWORD_LIMIT = 64;
    static constexpr std::size_t NOTE_LIMIT = 600;
    static constexpr std::size_t CAPACITY_DIGITS = 2;

    /// A new room of `game` ("djmax" or "osu").
    [[nodiscard]] static LobbyForm creating(std::string_view game);
    /// The loaded `room`, or, without one, a new room of `game` with no revision (which the save
    /// then refuses).
    [[nodiscard]] static LobbyForm editing(const core::json::Value* room, std::string_view game);

    [[nodiscard]] static const std::vector<LobbyChoice>& gameChoices();
    /// The mode row of `game`.
    [[nodiscard]] static const std::vector<LobbyChoice>& modeChoices(std::string_view game);
    [[nodiscard]] static const std::vector<LobbyChoice>& serverChoices();
    [[nodiscard]] static const std::vector<LobbyChoice>& clientChoices();

    [[nodiscard]] bool isEditing() const { return editing_; }
    [[nodiscard]] const std::string& game() const { return game_; }
    [[nodiscard]] const std::string& mode() const { return mode_; }
    [[nodiscard]] const std::string& server() const { return server_; }
    [[nodiscard]] const std::string& client() const { return client_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& gameRoom() const { return gameRoom_; }
    [[nodiscard]] const std::string& capacityText() const { return capacityText_; }
    [[nodiscard]] const std::string& note() const { return note_; }
    [[nodiscard]] const std::string& password() const { return password_; }
    [[nodiscard]] const std::optional<std::string>& validation() const { return validation_; }
    [[nodiscard]] std::optional<std::int32_t> revision() const { return revision_; }

    /// Resets mode, server, client and capacity to the game's defaults, also for the game chosen.
    void chooseGame(std::string_view game);
    void setMode(std::string_view mode);
    void setServer(std::string_view server);
    void setClient(std::string_view client);
    void setTitle(std::string_view text);
    void setGameRoom(std::string_view text);
    /// Keeps the decimal digits of any script, the first two.
    void setCapacityText(std::string_view text);
    void setPassword(std::string_view text);
    void setNote(std::string_view text);

    /// 7 for DJMAX, 32 for osu! lazer on the official server, else 16.
    [[nodiscard]] std::int32_t largestCapacity() const;
    /// "约玩名额 2–<largest>（包含房主）".
    [[nodiscard]] std::string capacityLabel() const;
    /// The capacity text's value (digits of any script count with their values); none when empty.
    [[nodiscard]] std::optional<std::int32_t> capacity() const;

    /// Checks the input: the room body (the nine fields in order), or none with the validation
    /// message set. The message goes as soon as an edit makes the input pass.
    [[nodiscard]] std::optional<core::json::Value> submit();

private:
    [[nodiscard]] bool valid() const;
    void recheck();

    bool editing_ = false;
    std::string game_;
    std::string mode_ = "any";
    std::string server_;
    std::string client_;
    std::string title_;
    std::string gameRoom_;
    std::string capacityText_;
    std::string note_;
    std::string password_;
    std::optional<std::string> validation_;
    std::optional<std::int32_t> revision_;
};

} // namespace account::lobby
