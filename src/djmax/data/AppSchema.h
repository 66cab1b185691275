#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {

class SqliteConnection;
struct TableDescription;

/// The version of the local database's schema, kept as SQLite's user version.
inline constexpr std::int64_t kSchemaVersion = 1;

/// The identity of the schema, stored in the master row of every database file this app made.
inline constexpr std::string_view kIdentityHash = "7c03096ae6d545f3f2762f0749ff9848";

/// The identity earlier builds stored for the same schema; accepted and left in place.
inline constexpr std::string_view kLegacyIdentityHash = "cb3a4058942b52f895be5f87162cd5f6";

/// The entity tables, in the order of their numbers in the invalidation tracker.
inline constexpr std::array<std::string_view, 4> kEntityTables { "SnapshotEntity", "HistoryEntity", "FavoriteEntity",
    "RecommendationEvent" };

/// Makes a freshly opened writer connection ready: busy time-out of at least 3 s, synchronous=NORMAL,
/// the schema created in a new file, the schema and its identity checked in an existing one, and
/// write-ahead logging. Throws DatabaseError for a schema version other than 0 or 1, an identity
/// that matches neither hash, or tables that do not validate. Every check that can refuse a file
/// runs before the journal mode is switched, and a refused file is left exactly as it was.
void openAppSchema(SqliteConnection& connection);

/// The expected description of the entity table `table` (one of kEntityTables).
[[nodiscard]] TableDescription expectedTable(std::string_view table);

/// Compares each entity table with its expected description; for the first that differs, the text
/// "<Table>(scorvane.data.<Table>).\n Expected:\n<expected>\n Found:\n<found>", else none.
[[nodiscard]] std::optional<std::string> validateAppSchema(SqliteConnection& connection);

} // namespace djmax
