/*
 * Builds and checks goal keys and turns the goals into stored JSON text and back. Reading is
 * strict about the document's shape but lenient about single goals, so one bad key does not cost
 * the others.
 */
#include "djmax/data/PowerGoals.h"

#include "core/json/Codec.h"
#include "core/json/Decoding.h"
#include "core/json/JsonError.h"

#include <charconv>
#include <cmath>

namespace djmax {

bool isPowerGoalKey(std::string_view key) noexcept
{
    constexpr std::string_view prefix = "djmax:";
    // The shortest key has 9 characters: the prefix of 6, one digit and a mode of 2, as in
    // "djmax:7:4". This keeps the lengths below from wrapping and makes user.front() valid.
    if (!key.starts_with(prefix) || key.size() < prefix.size() + 3) {
        return false;
    }
    // "djmax:12:6" has 10 characters, so user takes 10 - 6 - 2 = 2 of them, "12", and mode is
    // ":6".
    const std::string_view user = key.substr(prefix.size(), key.size() - prefix.size() - 2);
    const std::string_view mode = key.substr(key.size() - 2);
    if (user.front() < '1' || user.front() > '9') {
        return false;
    }
    for (const char c : user) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return mode == ":4" || mode == ":5" || mode == ":6" || mode == ":8";
}

bool isPowerGoal(double goal) noexcept
{
    return std::isfinite(goal) && goal >= 0.0 && goal <= 10000.0;
}

std::string powerGoalKey(std::int64_t user, std::int32_t button)
{
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    std::string key = "djmax:";
    key.append(digits, std::to_chars(digits, digits + sizeof digits, user).ptr);
    key += ':';
    key.append(digits, std::to_chars(digits, digits + sizeof digits, button).ptr);
    return key;
}

PowerGoals parsePowerGoals(std::optional<std::string_view> text)
{
    std::vector<std::pair<std::string, double>> members;
    try {
        const core::json::Value document = core::json::parse(text.value_or("{}"));
        // One member that is not a number throws here and drops the whole text, unlike an invalid
        // key or range below.
        members = core::json::readMap(document, core::json::read<double>);
    } catch (const core::json::JsonError&) {
        return {};
    }
    PowerGoals goals;
    for (auto& [key, goal] : members) {
        if (isPowerGoalKey(key) && isPowerGoal(goal)) {
            goals.insertOrAssign(std::move(key), goal);
        }
    }
    return goals;
}

std::string encodePowerGoals(const PowerGoals& goals)
{
    std::string out;
    core::json::ValueWriter(out, core::json::WriteMode::OmitDefaults).map(goals);
    return out;
}

} // namespace djmax
