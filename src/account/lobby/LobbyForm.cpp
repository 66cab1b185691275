/*
 * Holds the lobby room form's input and turns it into a request body. Setters shorten or filter
 * what is typed and, where the field counts for the check, call recheck(), which can only take a
 * shown message away. submit() alone sets that message, and it builds the body when the check
 * passes. Server, client and game together decide the largest capacity, so changing one of them
 * can make a capacity that passed before fail.
 */
#include "account/lobby/LobbyForm.h"

#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbyTexts.h"

#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace account::lobby {

namespace {

std::string cut(std::string_view text, std::size_t units)
{
    return std::string(core::text::utf16Prefix(text, units));
}

/// Each code point of `text` with its UTF-8 bytes; ill-formed bytes come as U+FFFD of one byte.
template <class Visit> void eachCodePoint(std::string_view text, Visit visit)
{
    // U8_NEXT works on signed 32-bit offsets and moves `at` forward on every call, so the loop
    // ends on ill-formed text too.
    std::int32_t at = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (at < length) {
        const std::int32_t start = at;
        UChar32 point = 0;
        U8_NEXT(text.data(), at, length, point);
        // The visitor also gets the bytes as they stood, so kept characters are copied and not
        // encoded anew.
        visit(point < 0 ? 0xFFFD : point,
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
}

bool isDecimalDigit(UChar32 point)
{
    return u_charType(point) == U_DECIMAL_DIGIT_NUMBER;
}

} // namespace

LobbyForm LobbyForm::creating(std::string_view game)
{
    LobbyForm form;
    form.chooseGame(game);
    return form;
}

LobbyForm LobbyForm::editing(const core::json::Value* room, std::string_view game)
{
    // The defaults are set first, so a missing room still leaves a form that can be shown, with
    // `revision_` empty.
    LobbyForm form = creating(game);
    form.editing_ = true;
    if (room == nullptr) {
        return form;
    }
    form.game_ = lobbyText(*room, "game");
    form.mode_ = lobbyText(*room, "mode");
    form.server_ = lobbyText(*room, "server");
    form.client_ = lobbyText(*room, "client");
    form.title_ = lobbyText(*room, "title");
    form.gameRoom_ = lobbyText(*room, "game_room");
    // A missing or unreadable capacity becomes "0", which valid() refuses until the user enters
    // another.
    form.capacityText_ = std::to_string(lobbyInt(*room, "capacity"));
    form.note_ = lobbyText(*room, "note");
    form.password_ = lobbyText(*room, "password");
    // A room without a revision gives 0 here, which is not the same as the empty revision of a
    // form without a room.
    form.revision_ = lobbyInt(*room, "revision");
    return form;
}

const std::vector<LobbyChoice>& LobbyForm::gameChoices()
{
    static const std::vector<LobbyChoice> choices { { "djmax", "DJMAX" }, { "osu", "osu!" } };
    return choices;
}

const std::vector<LobbyChoice>& LobbyForm::modeChoices(std::string_view game)
{
    static const std::vector<LobbyChoice> djmax { { "any", kAnyMode }, { "4B", "4B" }, { "5B", "5B" }, { "6B", "6B" },
        { "8B", "8B" } };
    static const std::vector<LobbyChoice> osu { { "any", kAnyMode }, { "osu", "osu!" }, { "taiko", "taiko" },
        { "fruits", "catch" }, { "mania", "mania" } };
    // Any game other than "djmax" gets the osu! row. The lists are static, so the returned
    // references stay valid.
    return game == "djmax" ? djmax : osu;
}

const std::vector<LobbyChoice>& LobbyForm::serverChoices()
{
    static const std::vector<LobbyChoice> choices { { "official", kOfficialServer }, { "veyra", "veyra" } };
    return choices;
}

const std::vector<LobbyChoice>& LobbyForm::clientChoices()
{
    static const std::vector<LobbyChoice> choices { { "stable", "stable" }, { "lazer", "lazer" } };
    return choices;
}

void LobbyForm::chooseGame(std::string_view game)
{
    const bool djmax = game == "djmax";
    game_ = game;
    mode_ = "any";
    // DJMAX's server and client are fixed values that serverChoices() and clientChoices() do not
    // offer. Title, room, note and password survive a change of game.
    server_ = djmax ? "steam" : "official";
    client_ = djmax ? "respect-v" : "stable";
    capacityText_ = djmax ? "7" : "16";
    // Runs once after all fields are set, so the check never sees one game's capacity with the
    // other's bound.
    recheck();
}

void LobbyForm::setMode(std::string_view mode)
{
    mode_ = mode;
    recheck();
}

void LobbyForm::setServer(std::string_view server)
{
    server_ = server;
    // The server moves the bound: with lazer, "32" passes on "official" but not on "veyra", where
    // 16 is the most. No message appears then until submit().
    recheck();
}

void LobbyForm::setClient(std::string_view client)
{
    client_ = client;
    recheck();
}

void LobbyForm::setTitle(std::string_view text)
{
    title_ = cut(text, TITLE_LIMIT);
    recheck();
}

void LobbyForm::setGameRoom(std::string_view text)
{
    gameRoom_ = cut(text, GAME_ROOM_LIMIT);
    recheck();
}

void LobbyForm::setPassword(std::string_view text)
{
    // No recheck() here or in setNote(), because valid() reads neither field.
    password_ = cut(text, PASSWORD_LIMIT);
}

void LobbyForm::setNote(std::string_view text)
{
    note_ = cut(text, NOTE_LIMIT);
}

void LobbyForm::setCapacityText(std::string_view text)
{
    std::string kept;
    std::size_t digits = 0;
    eachCodePoint(text, [&](UChar32 point, std::string_view bytes) {
        // Other characters are skipped and do not end the input: "1a23" keeps "12". The digits
        // stay in the script they were typed in; capacity() works out their values.
        if (digits < CAPACITY_DIGITS && isDecimalDigit(point)) {
            kept += bytes;
            ++digits;
        }
    });
    capacityText_ = std::move(kept);
    recheck();
}

std::int32_t LobbyForm::largestCapacity() const
{
    if (game_ == "djmax") {
        return 7;
    }
    return client_ == "lazer" && server_ == "official" ? 32 : 16;
}

std::string LobbyForm::capacityLabel() const
{
    return slotsLabel(largestCapacity());
}

std::optional<std::int32_t> LobbyForm::capacity() const
{
    if (capacityText_.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    bool valid = true;
    std::size_t digits = 0;
    eachCodePoint(capacityText_, [&](UChar32 point, std::string_view) {
        const std::int32_t digit = u_charDigitValue(point);
        // The digit count is checked again because editing() fills the text without the setter: a
        // loaded "100" or "-5" gives no capacity. With at most two digits, `value` cannot pass 99.
        if (digit < 0 || ++digits > CAPACITY_DIGITS) {
            valid = false;
            return;
        }
        // "16" runs 0 * 10 + 1 = 1, then 1 * 10 + 6 = 16.
        value = value * 10 + digit;
    });
    return valid ? std::optional(value) : std::nullopt;
}

bool LobbyForm::valid() const
{
    const std::optional<std::int32_t> number = capacity();
    // Title and room must hold more than white space. The capacity may be 2 up to and including
    // the bound, so "17" fails for osu! stable.
    return !core::text::isBlank(title_) && !core::text::isBlank(gameRoom_) && number && *number >= 2
        && *number <= largestCapacity();
}

void LobbyForm::recheck()
{
    if (validation_ && valid()) {
        validation_.reset();
    }
}

std::optional<core::json::Value> LobbyForm::submit()
{
    if (!valid()) {
        validation_ = std::string(kInvalidForm);
        return std::nullopt;
    }
    validation_.reset();
    // Has a value here, since valid() has just required one.
    const std::int32_t number = *capacity();
    core::json::Value body = core::json::Value::object();
    body.set("game", core::json::Value::string(game_));
    body.set("mode", core::json::Value::string(mode_));
    body.set("server", core::json::Value::string(server_));
    body.set("client", core::json::Value::string(client_));
    // The setters keep outer spaces as typed; they are trimmed only in the body, so the form's own
    // text does not change.
    body.set("title", core::json::Value::string(std::string(core::text::trim(title_))));
    body.set("game_room", core::json::Value::string(std::string(core::text::trim(gameRoom_))));
    body.set("capacity", core::json::Value::number(number));
    body.set("note", core::json::Value::string(std::string(core::text::trim(note_))));
    body.set("password", core::json::Value::string(std::string(core::text::trim(password_))));
    // The revision is not part of the body; LobbySession::save() adds it for an edit, or a request
    // id for a new room.
    return body;
}

} // namespace account::lobby
