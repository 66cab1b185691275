#pragma once

#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuScoreCache.h"
#include "osu/online/VeyraSettings.h"

#include "core/AtomicDataFile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class FairMutex;
}

namespace osu::online {

/// The private server's two documents of one data space, in its data directory: the association
/// "vey-ra-association-v1.json" (at most 32 KiB) and the score cache "vey-ra-scores-v1.json" (at
/// most 8 MiB). Every store of one directory shares that directory's one mutex for the process;
/// callers hold it around every read and write, on a worker. The store itself takes no lock.
class VeyraStore {
public:
    static constexpr std::int64_t kAssociationLimit = 32'768;
    static constexpr std::int64_t kScoresLimit = 8'388'608;
    static constexpr std::string_view kAssociationName = "vey-ra-association-v1.json";
    static constexpr std::string_view kScoresName = "vey-ra-scores-v1.json";
    static constexpr std::string_view kTooLarge = texts::kVeyraTooLarge;
    static constexpr std::string_view kUnreadable = texts::kVeyraUnreadable;

    /// The store of the data space `dataSpaceId` (a storage id, or empty for the legacy space),
    /// in accountDataDirectory's directory, which it creates; nothing is read or written.
    explicit VeyraStore(std::string_view dataSpaceId);

    [[nodiscard]] const std::string& directory() const { return directory_; }
    [[nodiscard]] core::FairMutex& mutex() const { return *mutex_; }
    [[nodiscard]] const std::string& associationPath() const { return association_.path(); }
    [[nodiscard]] const std::string& scoresPath() const { return scores_.path(); }

    /// The stored association: the defaults without a file. A file over 32 KiB throws
    /// InvalidState(kUnreadable), one that does not decode JsonError, one that breaks the rules
    /// InvalidState("Check failed."); such a file is then kept as "<path>.bad" at the next write.
    [[nodiscard]] VeyraSettings readAssociation();
    /// The cache of `association`'s link, or none: no file, a file over 8 MiB, a document of
    /// another link or one that breaks a rule. Throws JsonError for a text that does not decode.
    [[nodiscard]] std::optional<OsuScoreCacheData> readScores(const VeyraSettings& association) const;

    /// Each replaces its file whole; a document over its limit throws InvalidState(kTooLarge) and
    /// leaves the file as it was, and so does a failed write.
    void writeAssociation(const VeyraSettings& settings);
    void writeScores(const OsuScoreCacheData& data) const;
    /// Removes the score cache and its temporary sibling; missing files are no failure.
    void deleteScores() const;

    /// The cache rules of the private server: version 1, the association's player and revision,
    /// at most 8 snapshots of that player, each of a mode 0 to 3, stamped, with at most 100 scores
    /// of its own mode from the private server.
    [[nodiscard]] static bool acceptableCache(const OsuScoreCacheData& data, const VeyraSettings& association);

private:
    static void writeLimited(const core::AtomicDataFile& file, const std::string& text, std::int64_t limit);

    std::string directory_;
    std::shared_ptr<core::FairMutex> mutex_;
    core::AtomicDataFile association_;
    core::AtomicDataFile scores_;
    /// The association file read last did not hold a usable document.
    std::atomic<bool> damaged_ { false };
};

} // namespace osu::online
