/*
 * Takes a SQLite connection from freshly opened to ready for use, and refuses a file whose tables
 * or identity do not fit. The tables are described twice, as the SQL that creates them and as the
 * column lists they are compared with, so a change to one needs the same change in the other.
 * openAppSchema drives the rest in a fixed order: connection options, creation when the user
 * version is 0, the identity check, and last the switch to write-ahead logging. Creation and the
 * identity check both turn to validateAppSchema when the tables may have existed beforehand.
 */
#include "djmax/data/AppSchema.h"

#include "djmax/data/DatabaseError.h"
#include "djmax/data/SqliteConnection.h"
#include "djmax/data/TableDescription.h"

#include "core/DecimalText.h"

#include <exception>

namespace djmax {

namespace {

// Run from first to last, so the index comes after the table it covers. IF NOT EXISTS leaves a
// table that is already there untouched, even one with other columns, which is why createSchema
// validates afterwards in a file that was not empty.
constexpr std::array<std::string_view, 5> kCreateEntities {
    "CREATE TABLE IF NOT EXISTS `SnapshotEntity` (`userNo` INTEGER NOT NULL, `button` INTEGER NOT NULL, "
    "`payload` TEXT NOT NULL, PRIMARY KEY(`userNo`, `button`))",
    "CREATE TABLE IF NOT EXISTS `HistoryEntity` (`id` INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "`userNo` INTEGER NOT NULL, `button` INTEGER NOT NULL, `queriedAt` INTEGER NOT NULL, `payload` TEXT NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS `index_HistoryEntity_userNo_button_queriedAt` ON `HistoryEntity` "
    "(`userNo`, `button`, `queriedAt`)",
    "CREATE TABLE IF NOT EXISTS `FavoriteEntity` (`title` INTEGER NOT NULL, `name` TEXT NOT NULL, "
    "PRIMARY KEY(`title`))",
    "CREATE TABLE IF NOT EXISTS `RecommendationEvent` (`userNo` INTEGER NOT NULL, `button` INTEGER NOT NULL, "
    "`chartKey` TEXT NOT NULL, `shownAt` INTEGER NOT NULL, `score` REAL NOT NULL, `dp` REAL NOT NULL, "
    "`target` REAL NOT NULL, `maxDp` REAL NOT NULL, `newTab` INTEGER NOT NULL, `skipped` INTEGER NOT NULL, "
    "`observedScore` REAL, `observedAt` INTEGER, `reached` INTEGER NOT NULL, `algorithm` TEXT NOT NULL, "
    "PRIMARY KEY(`userNo`, `button`, `chartKey`, `shownAt`))",
};

constexpr std::string_view kCreateMasterTable
    = "CREATE TABLE IF NOT EXISTS room_master_table (id INTEGER PRIMARY KEY,identity_hash TEXT)";
// Row 42 is the row checkIdentity reads back, and OR REPLACE keeps a second write from failing on
// the primary key. The hash is spelled out here and must stay equal to kIdentityHash, or a newly
// created file would be refused by the check that follows.
constexpr std::string_view kWriteIdentity
    = "INSERT OR REPLACE INTO room_master_table (id,identity_hash) VALUES(42, '7c03096ae6d545f3f2762f0749ff9848')";

void rollbackQuietly(SqliteConnection& connection) noexcept
{
    try {
        // SQLite ends a transaction by itself after some errors, such as a full disk, and a
        // ROLLBACK without a transaction would then fail in its turn.
        if (connection.inTransaction()) {
            connection.execute("ROLLBACK TRANSACTION");
        }
    } catch (const std::exception&) {
        // The connection is dropped after a failed open, which ends whatever is left of the transaction.
    }
}

// Runs `body` between BEGIN and END, and rethrows whatever it throws once the transaction is
// rolled back. The lock is taken at the start, so no other connection can write between the checks
// in `body` and its own writes.
template <class Body> void inExclusiveTransaction(SqliteConnection& connection, Body body)
{
    connection.execute("BEGIN EXCLUSIVE TRANSACTION");
    try {
        body();
        // The commit stays inside the try block because it can fail too, and a failed commit may
        // leave the transaction open.
        connection.execute("END TRANSACTION");
    } catch (...) {
        rollbackQuietly(connection);
        throw;
    }
}

void requireValidSchema(SqliteConnection& connection)
{
    if (const std::optional<std::string> problem = validateAppSchema(connection)) {
        throw DatabaseError("Pre-packaged database has an invalid schema: " + *problem);
    }
}

void configure(SqliteConnection& connection)
{
    // A longer time-out already in force is kept: 5000 stays 5000, while 0 or 1000 becomes 3000.
    if (connection.queryInteger("PRAGMA busy_timeout").value_or(0) < 3000) {
        connection.execute("PRAGMA busy_timeout = 3000");
    }
    // SQLite refuses to change this setting inside a transaction, so it has to come before the
    // schema work.
    connection.execute("PRAGMA synchronous = NORMAL");
}

void createSchema(SqliteConnection& connection)
{
    // Counted before the first CREATE, since afterwards the answer would be above zero in a new
    // file as well. A file with user version 0 that holds just a SnapshotEntity table counts 1,
    // gets the other tables added, and then has all of them compared.
    const bool hadObjects = connection.queryInteger("SELECT count(*) FROM sqlite_master").value_or(0) > 0;
    for (const std::string_view statement : kCreateEntities) {
        connection.execute(statement);
    }
    connection.execute(kCreateMasterTable);
    connection.execute(kWriteIdentity);
    if (hadObjects) {
        requireValidSchema(connection);
    }
    connection.execute("PRAGMA user_version = " + core::decimalText(kSchemaVersion));
}

void checkIdentity(SqliteConnection& connection)
{
    constexpr std::string_view countMasterTables
        = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'room_master_table'";
    const bool hasMasterTable = connection.queryInteger(countMasterTables).value_or(0) > 0;
    // Without a master table nothing vouches for the file, so its tables are compared first and
    // the identity is written after they pass. Both happen in one transaction, so a file that
    // fails gets no master table.
    if (!hasMasterTable) {
        inExclusiveTransaction(connection, [&] {
            requireValidSchema(connection);
            connection.execute(kCreateMasterTable);
            connection.execute(kWriteIdentity);
        });
        return;
    }
    const std::optional<std::string> stored
        = connection.queryText("SELECT identity_hash FROM room_master_table WHERE id = 42 LIMIT 1");
    // An empty result differs from both hashes, so a master table without row 42 is refused like
    // one with a foreign hash.
    if (stored != kIdentityHash && stored != kLegacyIdentityHash) {
        throw DatabaseError("Cannot verify the data integrity of the database: expected identity hash "
            + std::string(kIdentityHash) + ", found " + stored.value_or("no identity hash"));
    }
}

} // namespace

void openAppSchema(SqliteConnection& connection)
{
    configure(connection);
    // SQLite gives a new file user version 0, which therefore means "not created yet" here.
    const std::int64_t version = connection.queryInteger("PRAGMA user_version").value_or(0);
    if (version != kSchemaVersion) {
        if (version != 0) {
            // No migrations exist, and discarding the player's data is never an option.
            throw DatabaseError("The database has schema version " + core::decimalText(version)
                + ", but this app reads version " + core::decimalText(kSchemaVersion)
                + " and has no migration from it; the file was left unchanged");
        }
        // The version was read outside this transaction, so another connection may have created
        // the schema in the meantime. The statements then change no table, and createSchema finds
        // existing objects and validates them.
        inExclusiveTransaction(connection, [&] { createSchema(connection); });
    }
    checkIdentity(connection);
    // The journal mode cannot change to WAL inside a transaction, and WAL stays recorded in the
    // file, so it waits until the file is accepted. SQLite answers with the mode now in force
    // instead of failing: an in-memory database answers "memory" and is refused below.
    const std::optional<std::string> mode = connection.queryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") {
        throw DatabaseError(
            "The database cannot use write-ahead logging (journal mode " + mode.value_or("unknown") + ")");
    }
}

TableDescription expectedTable(std::string_view table)
{
    using Column = TableDescription::Column;
    // The defaults describe the commonest column, NOT NULL and outside the primary key. `key`
    // counts from 1 in the order of the PRIMARY KEY clause, and 0 means the column is not part of
    // it.
    const auto column = [](const char* name, const char* type, bool notNull = true, int key = 0) {
        return Column { .name = name, .type = type, .notNull = notNull, .primaryKeyPosition = key, .defaultValue = {} };
    };
    // A name that matches no branch below keeps this description, with no columns at all.
    TableDescription description { .name = std::string(table), .columns = {}, .foreignKeys = {}, .indices = {} };
    if (table == "SnapshotEntity") {
        description.columns
            = { column("userNo", "INTEGER", true, 1), column("button", "INTEGER", true, 2), column("payload", "TEXT") };
    } else if (table == "HistoryEntity") {
        description.columns = { column("id", "INTEGER", true, 1), column("userNo", "INTEGER"),
            column("button", "INTEGER"), column("queriedAt", "INTEGER"), column("payload", "TEXT") };
        description.indices = { { .name = "index_HistoryEntity_userNo_button_queriedAt",
            .unique = true,
            .columns = { "userNo", "button", "queriedAt" },
            .orders = { "ASC", "ASC", "ASC" } } };
    } else if (table == "FavoriteEntity") {
        description.columns = { column("title", "INTEGER", true, 1), column("name", "TEXT") };
    } else if (table == "RecommendationEvent") {
        // The key positions 1 to 4 repeat the order userNo, button, chartKey, shownAt in the
        // CREATE statement. The two observed columns are the ones that may be null.
        description.columns = { column("userNo", "INTEGER", true, 1), column("button", "INTEGER", true, 2),
            column("chartKey", "TEXT", true, 3), column("shownAt", "INTEGER", true, 4), column("score", "REAL"),
            column("dp", "REAL"), column("target", "REAL"), column("maxDp", "REAL"), column("newTab", "INTEGER"),
            column("skipped", "INTEGER"), column("observedScore", "REAL", false),
            column("observedAt", "INTEGER", false), column("reached", "INTEGER"), column("algorithm", "TEXT") };
    }
    description.normalize();
    return description;
}

std::optional<std::string> validateAppSchema(SqliteConnection& connection)
{
    // Tables outside kEntityTables are not looked at, so additional ones in the file do not make
    // it invalid.
    for (const std::string_view table : kEntityTables) {
        const TableDescription expected = expectedTable(table);
        const TableDescription found = TableDescription::read(connection, table);
        if (!(expected == found)) {
            std::string text(table);
            text += "(scorvane.data.";
            text += table;
            text += ").\n Expected:\n";
            text += expected.toString();
            text += "\n Found:\n";
            text += found.toString();
            return text;
        }
    }
    return std::nullopt;
}

} // namespace djmax
