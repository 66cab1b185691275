/*
 * Builds one zip of an account's data and its game backup in a private cache folder and returns
 * its path. The remote listing is read first and names the players; each player's index is then
 * fetched and written, followed by the objects it refers to. Revisions tie these separate reads
 * together: a change seen in between ends the export with an exception, so a finished archive
 * describes one state. Any failure after the archive is opened removes the partial file.
 */
#include "account/signin/AccountExport.h"

#include "account/signin/AccountArchive.h"
#include "account/signin/SignInTexts.h"

#include "account/ReplyMembers.h"
#include "account/backup/BackupProtocol.h"
#include "account/backup/BackupRemote.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <cerrno>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>

namespace account::signin {

using core::json::Value;

namespace {

constexpr std::size_t kMaxPlayers = 100;

struct Listing {
    Value object;
    std::int64_t revision = 0;
    std::int64_t qqRevision = 0;
};

Listing readListing(const backup::BackupRemote& remote)
{
    Value object = remote.summary();
    const std::int64_t revision = requiredLong(object, "revision");
    const std::int64_t qqRevision = requiredLong(object, "qq_revision");
    // Both revisions are copied out before this move, since the object can't be relied on
    // afterwards.
    return Listing { std::move(object), revision, qqRevision };
}

/// The listed players, checked: each at least 1, at most 100 of them, none twice.
std::vector<std::int64_t> playersOf(const Value& listing)
{
    const Value* players = listing.find("players");
    if (players == nullptr) {
        throw core::json::JsonError("Missing required member").inMember("players");
    }
    if (!players->isArray()) {
        throw wrongKind(*players, "a JSON array").inMember("players");
    }
    std::vector<std::int64_t> numbers;
    std::unordered_set<std::int64_t> seen;
    for (const Value& element : players->elements()) {
        // Numbers and strings go through the same integer parse; null, booleans, arrays and
        // objects are refused with an error naming "players".
        const std::optional<std::int64_t> number = element.isNumber() || element.isString()
            ? core::json::parseInteger(*core::json::primitiveContent(element))
            : std::nullopt;
        if (!number) {
            throw core::json::JsonError("Not a player number: " + element.summary()).inMember("players");
        }
        // The insert doubles as the duplicate test: for 5, 8, 5 the third insert reports false and
        // the whole listing is refused, not just the repeat.
        core::require(*number >= 1 && seen.insert(*number).second);
        numbers.push_back(*number);
    }
    core::require(numbers.size() <= kMaxPlayers);
    return numbers;
}

std::string indexJson(const backup::BackupIndex& index)
{
    Value array = Value::array();
    for (const backup::BackupRef& ref : index.refs) {
        Value item = Value::object();
        item.set("sha", Value::string(ref.sha));
        item.set("kind", Value::string(ref.kind));
        item.set("button", Value::number(ref.button));
        item.set("queried_at", Value::number(ref.at));
        array.append(std::move(item));
    }
    return array.toText();
}

/// "djmax/<player>/" from a positive number only, so no name can climb out of its folder.
std::string playerFolder(std::int64_t player)
{
    core::require(player >= 1);
    return "djmax/" + std::to_string(player) + "/";
}

std::string objectName(std::int64_t player, const std::string& sha)
{
    // The sha comes from the remote index and becomes part of an entry name, so its form is
    // checked before it is used.
    core::require(backup::isBackupSha(sha));
    return playerFolder(player) + sha + ".json.gz";
}

} // namespace

std::string accountExportDirectory()
{
    const std::string directory = core::systemDirectory(core::kCachesDirectory) + "/private";
    // Creates one level only, so the caches directory must already exist; EEXIST is the normal
    // case after the first export.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        throw core::InvalidState();
    }
    // An older folder may be wider; the exports in it are nobody else's to read.
    core::check(::chmod(directory.c_str(), 0700) == 0);
    return directory;
}

std::string exportAccountBackup(const Value& account, const backup::BackupRemote& remote,
    const std::function<void()>& ensureOwner, const std::string& directory)
{
    if (!account.isObject()) {
        throw wrongKind(account, "a JSON object");
    }
    const Listing first = readListing(remote);
    const std::vector<std::int64_t> players = playersOf(first.object);
    // The random part gives each export its own file, so removing a failed one can't touch
    // another.
    const std::string path = directory + "/qz-account-export-" + core::randomUuid() + ".zip";
    try {
        AccountArchive archive(path);
        Value document = account;
        document.set("game_backup", first.object);
        archive.add("account.json", document.toText());
        archive.add("README.txt", texts::kExportReadme);
        for (const std::int64_t player : players) {
            ensureOwner();
            core::ensureActive();
            const backup::BackupIndex index = remote.index(player);
            // With a first revision of 7, an index at 8 stops the export here, before anything of
            // that player is written.
            if (index.revision != first.revision) {
                throw core::InvalidArgument(std::string(texts::kExportChanging));
            }
            archive.add(playerFolder(player) + "index.json", indexJson(index));
            // Objects are named by their digest: an index that lists one twice gets one entry, as
            // an archive holds each name once.
            std::unordered_set<std::string> written;
            for (const backup::BackupRef& ref : index.refs) {
                // Repeated before each download, so a change of owner or a cancellation takes
                // effect between objects rather than after the whole player.
                ensureOwner();
                core::ensureActive();
                if (!written.insert(ref.sha).second) {
                    continue;
                }
                const core::Bytes object = remote.download(player, ref);
                archive.add(objectName(player, ref.sha), object);
            }
        }
        // Catches what the index checks can't: a change after the last index was read, any change
        // when there are no players, and a new qq_revision, which no index is compared with.
        const Listing second = readListing(remote);
        ensureOwner();
        if (second.revision != first.revision || second.qqRevision != first.qqRevision) {
            throw core::InvalidArgument(std::string(texts::kExportChanging));
        }
        archive.finish();
    } catch (...) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing in place of the original
        // exception, which is passed on unchanged. The archive, local to the try block, is already
        // destroyed by now.
        std::filesystem::remove(path, ignored);
        throw;
    }
    return path;
}

} // namespace account::signin
