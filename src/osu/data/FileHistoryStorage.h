#pragma once

#include "osu/data/HistoryStorage.h"

#include "core/AtomicDataFile.h"

#include <string>

namespace osu {

/// The analysis history in "osu-history.json" of an account's data directory, replaced
/// atomically (through "osu-history.json.new"). A document that could not be read is kept once
/// as "osu-history.json.bad".
class FileHistoryStorage final : public HistoryStorage {
public:
    /// `directory` is the account's data directory (accountDataDirectory).
    explicit FileHistoryStorage(const std::string& directory);

    [[nodiscard]] const std::string& path() const { return file_.path(); }

    /// None when the file does not exist; ill-formed UTF-8 becomes U+FFFD.
    [[nodiscard]] std::optional<std::string> read() override;
    void write(std::string_view text) override;
    /// Deletes the file and its temporary sibling; missing ones are no error.
    void clear() override;
    /// Copies the file's bytes, as they are, to "osu-history.json.bad" unless that exists.
    void keepUnreadable() override;

private:
    core::AtomicDataFile file_;
    core::AtomicDataFile unreadable_;
};

} // namespace osu
