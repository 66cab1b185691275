#include "osu/online/VeyraStore.h"

#include "osu/online/OnlineTexts.h"

#include "osu/data/AccountDataDirectory.h"

#include "core/Failure.h"
#include "core/async/FairMutex.h"
#include "core/json/JsonError.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace osu::online {

namespace {

/// One mutex per data directory for the process; entries stay once made.
std::shared_ptr<core::FairMutex> mutexOf(const std::string& directory)
{
    static std::mutex lock;
    static std::unordered_map<std::string, std::shared_ptr<core::FairMutex>> table(8);
    const std::lock_guard hold(lock);
    std::shared_ptr<core::FairMutex>& held = table[directory];
    if (held == nullptr) {
        held = std::make_shared<core::FairMutex>();
    }
    return held;
}

/// The file's size, or none when it does not exist; other failures throw.
std::optional<std::uintmax_t> sizeOf(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    if (error) {
        throw core::IoError("Cannot read " + path + ": " + error.message(), false);
    }
    return size;
}

} // namespace

VeyraStore::VeyraStore(std::string_view dataSpaceId)
    : directory_(accountDataDirectory(dataSpaceId))
    , mutex_(mutexOf(directory_))
    , association_(directory_ + "/" + std::string(kAssociationName))
    , scores_(directory_ + "/" + std::string(kScoresName))
{
}

VeyraSettings VeyraStore::readAssociation()
{
    const std::optional<std::uintmax_t> size = sizeOf(association_.path());
    if (!size) {
        return VeyraSettings {};
    }
    try {
        if (*size > static_cast<std::uintmax_t>(kAssociationLimit)) {
            throw core::InvalidState(std::string(kUnreadable));
        }
        const core::Bytes bytes = association_.read();
        if (bytes.size() > static_cast<std::size_t>(kAssociationLimit)) {
            throw core::InvalidState(std::string(kUnreadable));
        }
        VeyraSettings settings = decodeVeyraSettings(core::textOf(bytes));
        core::check(acceptable(settings));
        damaged_ = false;
        return settings;
    } catch (const core::IoError&) {
        throw;
    } catch (const core::Failure&) {
        damaged_ = true;
        throw;
    }
}

std::optional<OsuScoreCacheData> VeyraStore::readScores(const VeyraSettings& association) const
{
    const std::optional<std::uintmax_t> size = sizeOf(scores_.path());
    if (!size || *size > static_cast<std::uintmax_t>(kScoresLimit)) {
        return std::nullopt;
    }
    const core::Bytes bytes = scores_.read();
    if (bytes.size() > static_cast<std::size_t>(kScoresLimit)) {
        return std::nullopt;
    }
    OsuScoreCacheData data = decodeScoreCacheDocument(core::textOf(bytes));
    if (!acceptableCache(data, association)) {
        return std::nullopt;
    }
    return data;
}

bool VeyraStore::acceptableCache(const OsuScoreCacheData& data, const VeyraSettings& association)
{
    if (data.version != 1 || !association.player || data.uid != association.player->id
        || data.revision != association.revision || data.snapshots.size() > 8) {
        return false;
    }
    for (const OsuScoreSnapshot& snapshot : data.snapshots) {
        if (snapshot.mode < 0 || snapshot.mode > 3 || snapshot.player.id != data.uid || snapshot.updated < 1
            || snapshot.scores.size() > 100) {
            return false;
        }
        for (const OsuScore& score : snapshot.scores) {
            if (score.mode != snapshot.mode || score.map.provider != "veyra") {
                return false;
            }
        }
    }
    return true;
}

void VeyraStore::writeAssociation(const VeyraSettings& settings)
{
    const std::string text = encodeVeyraSettings(settings);
    if (text.size() > static_cast<std::size_t>(kAssociationLimit)) {
        throw core::InvalidState(std::string(kTooLarge));
    }
    if (damaged_.exchange(false)) {
        // The one copy of what could not be read, kept before the new link replaces it.
        std::error_code ignored;
        std::filesystem::rename(association_.path(), association_.path() + ".bad", ignored);
    }
    writeLimited(association_, text, kAssociationLimit);
}

void VeyraStore::writeScores(const OsuScoreCacheData& data) const
{
    writeLimited(scores_, encodeScoreCache(data), kScoresLimit);
}

void VeyraStore::writeLimited(const core::AtomicDataFile& file, const std::string& text, std::int64_t limit)
{
    if (text.size() > static_cast<std::size_t>(limit)) {
        throw core::InvalidState(std::string(kTooLarge));
    }
    try {
        file.write(core::bytesOf(text));
    } catch (const core::IoError&) {
        throw core::InvalidState(std::string(texts::kVeyraUnsaved));
    }
}

void VeyraStore::deleteScores() const
{
    for (const std::string& path : { scores_.path(), scores_.path() + ".new" }) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) {
            throw core::InvalidState(std::string(texts::kVeyraCacheUndeleted));
        }
    }
}

} // namespace osu::online
