#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace osu {

/// Where the analysis history's document lives. Its owner calls it from one worker task at a
/// time; every operation may block and throw.
class HistoryStorage {
public:
    virtual ~HistoryStorage() = default;

    /// The stored text, or none when nothing is stored.
    [[nodiscard]] virtual std::optional<std::string> read() = 0;
    /// Replaces the stored text.
    virtual void write(std::string_view text) = 0;
    /// Removes the stored text.
    virtual void clear() = 0;
    /// Keeps a copy of the stored document that could not be read, before a write replaces it;
    /// a copy kept earlier stays as it is.
    virtual void keepUnreadable() = 0;
};

} // namespace osu
