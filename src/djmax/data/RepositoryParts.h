#pragma once

#include "djmax/data/AppData.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/data/ResourceStore.h"
#include "djmax/data/TokenVault.h"

#include "games/GameRequestGate.h"

#include "core/AtomicDataFile.h"
#include "core/async/EventFlow.h"
#include "core/async/FairMutex.h"
#include "core/async/StateFlow.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace core {
class Clock;
class KeychainStore;
class Scope;
} // namespace core

namespace djmax {

class AppDao;
class AppDatabase;
class ResourceRoot;

/// The last player identity a record refresh confirmed; `counter` rises with every confirmation.
struct ConfirmedPlayer {
    std::string nickname;
    std::int64_t userNo = 0;
    std::int64_t counter = 0;

    [[nodiscard]] bool operator==(const ConfirmedPlayer&) const = default;
};

/// What the parts of one data space's repository share: its files and secret, the archive client,
/// the published state and the locks that order changes of it. The repository owns one; the
/// refresher, the catalog refresher, the backup service and the player switch each work on it.
struct RepositoryParts {
    /// See Repository's constructor.
    RepositoryParts(core::Scope& scope, ArchiveApi api, core::KeychainStore& keychain, const ResourceRoot& resources,
        std::string storageId);
    ~RepositoryParts();
    RepositoryParts(const RepositoryParts&) = delete;
    RepositoryParts& operator=(const RepositoryParts&) = delete;

    /// Throws InvalidState once the repository is closed: a closed space takes no more work.
    void checkOpen() const;
    [[nodiscard]] bool isClosed() const { return closed.load(); }

    core::Scope& scope;
    core::Clock& clock;
    const ArchiveApi api;
    const std::string storageId;
    const ResourceRoot& resources;
    const std::unique_ptr<AppDatabase> database;
    AppDao& dao;
    PreferenceStore prefs;
    TokenVault tokenVault;
    core::AtomicDataFile catalogFile;
    ResourceStore resourceStore;

    core::StateFlow<AppData> data { AppData {} };
    /// Room for 4 undelivered texts, later ones dropped.
    core::EventFlow<std::string> messages { 4 };
    core::StateFlow<std::optional<ConfirmedPlayer>> confirmed { std::nullopt };

    games::GameRequestGate requestGate;
    /// Orders changes of the queried player (configure, demo mode, restore).
    core::FairMutex playerLock;
    /// Orders writes of a player's records (refresh storing, backup reads and restores).
    core::FairMutex backupLock;
    std::atomic<bool> closed { false };
};

} // namespace djmax
