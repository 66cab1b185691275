/*
 * Opens real SQLite files through AppDatabase and checks which ones are accepted, what opening
 * writes into them and what a refused file keeps. Most tests prepare a file with raw SQL, run an
 * operation through the DAO, then look at the result over a separate connection or as plain bytes.
 * Opening is lazy: the file is touched by the first operation, not by the constructor, so schema
 * errors surface from DAO calls. The database object has to be closed or destroyed before the file
 * is inspected.
 */
#include "djmax/data/AppDatabase.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppSchema.h"
#include "djmax/data/DatabaseError.h"
#include "djmax/data/SqliteConnection.h"
#include "djmax/data/TableDescription.h"

#include "core/AtomicDataFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace djmax {
namespace {

// The schema as the statements of the database format spell it, so files made by other builds are covered.
constexpr const char* kEntityTables
    = "CREATE TABLE `SnapshotEntity` (`userNo` INTEGER NOT NULL, `button` INTEGER NOT NULL, `payload` TEXT NOT NULL, "
      "PRIMARY KEY(`userNo`, `button`));"
      "CREATE TABLE `HistoryEntity` (`id` INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, `userNo` INTEGER NOT NULL, "
      "`button` INTEGER NOT NULL, `queriedAt` INTEGER NOT NULL, `payload` TEXT NOT NULL);"
      "CREATE UNIQUE INDEX `index_HistoryEntity_userNo_button_queriedAt` ON `HistoryEntity` (`userNo`, `button`, "
      "`queriedAt`);"
      "CREATE TABLE `FavoriteEntity` (`title` INTEGER NOT NULL, `name` TEXT NOT NULL, PRIMARY KEY(`title`));"
      "CREATE TABLE `RecommendationEvent` (`userNo` INTEGER NOT NULL, `button` INTEGER NOT NULL, `chartKey` TEXT NOT "
      "NULL, "
      "`shownAt` INTEGER NOT NULL, `score` REAL NOT NULL, `dp` REAL NOT NULL, `target` REAL NOT NULL, `maxDp` REAL NOT "
      "NULL, "
      "`newTab` INTEGER NOT NULL, `skipped` INTEGER NOT NULL, `observedScore` REAL, `observedAt` INTEGER, "
      "`reached` INTEGER NOT NULL, `algorithm` TEXT NOT NULL, PRIMARY KEY(`userNo`, `button`, `chartKey`, `shownAt`));"
      "INSERT INTO FavoriteEntity VALUES (7, 'Kamui');";
// Kept apart from the entity tables so a case can leave this table out, or create it without a
// row.
constexpr const char* kMasterTable = "CREATE TABLE room_master_table (id INTEGER PRIMARY KEY,identity_hash TEXT);";

// Row id 42 is the one the tests read the identity back from.
std::string masterRow(const std::string& hash)
{
    return "INSERT INTO room_master_table VALUES (42, '" + hash + "');";
}

// Gives each test its own temporary directory. path_ is built from directory_, so directory_ has
// to stay declared first.
class AppDatabaseOpeningTest : public testing::Test {
protected:
    /// A file made by running `sql` on a new database in the default journal mode.
    void makeFile(const std::string& sql) const
    {
        SqliteConnection raw(path_, SqliteConnection::Access::ReadWrite);
        // COMMIT is appended directly, so `sql` must end with a semicolon. A failing statement
        // leaves nothing committed.
        raw.execute("BEGIN;" + sql + "COMMIT;");
    }

    // The raw content of the main file, used to prove that a refused file did not change by a
    // single byte.
    [[nodiscard]] core::Bytes fileBytes() const { return core::AtomicDataFile(path_).read(); }

    // Reads one value over its own read-only connection, so the check cannot alter the file. A
    // missing value turns into readable text and shows up as a failed comparison.
    [[nodiscard]] std::string query(const std::string& sql) const
    {
        SqliteConnection raw(path_, SqliteConnection::Access::ReadOnly);
        return raw.queryText(sql).value_or("<null>");
    }

    testing_support::TempDir directory_;
    std::string path_ = (directory_ / "djmax.db").string();
};

TEST_F(AppDatabaseOpeningTest, ANewFileGetsTheWholeSchemaOnTheFirstOperation)
{
    AppDatabase database(path_);
    // Constructing the object alone must not create the file; the save below does.
    EXPECT_FALSE(std::filesystem::exists(path_));
    database.dao().saveFavorite({ .title = 3, .name = "Airwave" });
    database.close();

    EXPECT_EQ(query("PRAGMA user_version"), "1");
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(query("SELECT identity_hash FROM room_master_table WHERE id = 42"), kIdentityHash);
    SqliteConnection raw(path_, SqliteConnection::Access::ReadOnly);
    // nullopt means that no table differs from the expected schema.
    EXPECT_EQ(validateAppSchema(raw), std::nullopt);
}

TEST_F(AppDatabaseOpeningTest, DataWrittenBeforeClosingIsReadBackAfterReopening)
{
    {
        AppDatabase database(path_);
        const std::vector<SnapshotEntity> snapshots { { .userNo = 9, .button = 4, .payload = R"({"a":1})" } };
        database.dao().saveSnapshots(snapshots);
        database.dao().saveFavorite({ .title = 3, .name = "Airwave" });
    }
    // The first object was destroyed without an explicit close, so these reads show that
    // destruction is enough to keep the data.
    AppDatabase reopened(path_);
    EXPECT_EQ(reopened.dao().snapshots(9),
        (std::vector<SnapshotEntity> { { .userNo = 9, .button = 4, .payload = R"({"a":1})" } }));
    EXPECT_EQ(reopened.dao().favorites().collect().receive(),
        (std::vector<FavoriteEntity> { { .title = 3, .name = "Airwave" } }));
}

TEST_F(AppDatabaseOpeningTest, AcceptedFilesOpenWithTheirDataAndStoredIdentity)
{
    struct Case {
        const char* name;
        std::string sql;
        // The legacy hash is accepted and stays as stored. Files without a master table get one
        // holding the current hash.
        const char* hashAfterOpening;
    };
    // The last case sets no user_version, which SQLite then reports as 0. The tables already
    // exist, so opening must adopt them and write version 1 instead of creating them again.
    const Case cases[] = {
        { "legacy identity",
            std::string(kEntityTables) + kMasterTable + masterRow(std::string(kLegacyIdentityHash))
                + "PRAGMA user_version = 1;",
            kLegacyIdentityHash.data() },
        { "no master table", std::string(kEntityTables) + "PRAGMA user_version = 1;", kIdentityHash.data() },
        { "tables without a version", kEntityTables, kIdentityHash.data() },
    };
    for (const Case& c : cases) {
        // The cases share one path; tables left from the previous case would make the CREATE
        // statements fail.
        std::filesystem::remove(path_);
        makeFile(c.sql);
        {
            // Lives in its own block so that it is destroyed before the queries below open the
            // file.
            AppDatabase database(path_);
            EXPECT_EQ(database.dao().favorites().collect().receive(),
                (std::vector<FavoriteEntity> { { .title = 7, .name = "Kamui" } }))
                << c.name;
        }
        EXPECT_EQ(query("SELECT identity_hash FROM room_master_table WHERE id = 42"), c.hashAfterOpening) << c.name;
        EXPECT_EQ(query("PRAGMA user_version"), "1") << c.name;
    }
}

TEST_F(AppDatabaseOpeningTest, RefusedFilesFailEveryOperationAndAreLeftUntouched)
{
    const std::string prefix = "Pre-packaged database has an invalid schema: ";
    struct Case {
        const char* name;
        // A function rather than a finished file, because the path is cleared before each case and
        // the file must be made after that.
        std::function<void()> make;
        // Matched as a part of the message, since schema errors continue with the full table
        // descriptions.
        std::string expected;
    };
    const std::string withoutPayload = "CREATE TABLE `SnapshotEntity` (`userNo` INTEGER NOT NULL, `button` INTEGER NOT "
                                       "NULL, PRIMARY KEY(`userNo`, `button`));";
    // Starts at the HistoryEntity statement, which cuts off the regular SnapshotEntity table.
    // Joined with withoutPayload, it gives a schema where SnapshotEntity exists once and lacks
    // just its payload column.
    const std::string otherTables
        = std::string(kEntityTables).substr(std::string(kEntityTables).find("CREATE TABLE `HistoryEntity`"));
    const Case cases[] = {
        { "unknown version",
            [&] {
                // The identity hash is the current one, so the version number 2 is the sole reason
                // for refusal.
                makeFile(std::string(kEntityTables) + kMasterTable + masterRow(std::string(kIdentityHash))
                    + "PRAGMA user_version = 2;");
            },
            "The database has schema version 2, but this app reads version 1" },
        { "foreign identity",
            [&] {
                // Version and tables are right here; the 32 zeros are what the message must quote
                // as found.
                makeFile(std::string(kEntityTables) + kMasterTable + masterRow(std::string(32, '0'))
                    + "PRAGMA user_version = 1;");
            },
            "expected identity hash 7c03096ae6d545f3f2762f0749ff9848, found 00000000000000000000000000000000" },
        { "empty master table",
            [&] { makeFile(std::string(kEntityTables) + kMasterTable + "PRAGMA user_version = 1;"); },
            "found no identity hash" },
        { "column missing", [&] { makeFile(withoutPayload + otherTables + "PRAGMA user_version = 1;"); },
            prefix + "SnapshotEntity(scorvane.data.SnapshotEntity).\n Expected:\n" },
        { "index missing",
            [&] {
                // The entity tables script creates the index, so it is dropped again to leave the
                // tables themselves intact.
                makeFile(std::string(kEntityTables)
                    + "DROP INDEX `index_HistoryEntity_userNo_button_queriedAt`; PRAGMA user_version = 1;");
            },
            prefix + "HistoryEntity(scorvane.data.HistoryEntity).\n Expected:\n" },
        { "unversioned foreign tables", [&] { makeFile("CREATE TABLE FavoriteEntity (title TEXT, note TEXT);"); },
            prefix + "FavoriteEntity(scorvane.data.FavoriteEntity).\n Expected:\n" },
        { "not a database", [&] { core::AtomicDataFile(path_).write(core::bytesOf(std::string(4096, 'x'))); },
            "file is not a database" },
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path_);
        c.make();
        // Taken before the database object exists, so it also covers changes made while opening.
        const core::Bytes before = fileBytes();
        AppDatabase database(path_);
        // The second attempt shows that a failed opening is not remembered as a success: later
        // calls must report the same error.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                (void)database.dao().snapshots(1);
                ADD_FAILURE() << c.name << " opened";
            } catch (const DatabaseError& error) {
                EXPECT_NE(error.message().find(c.expected), std::string::npos) << c.name << ": " << error.message();
            }
        }
        // Writes must be refused as well as reads, or a foreign file could be modified.
        EXPECT_THROW(database.dao().saveFavorite({ .title = 1, .name = "x" }), DatabaseError) << c.name;
        // Closing comes before the comparison so that anything written on close would be caught
        // too.
        database.close();
        EXPECT_EQ(fileBytes(), before) << c.name;
    }
}

TEST_F(AppDatabaseOpeningTest, TheValidationTextShowsTheExpectedAndTheFoundTable)
{
    // This file has two faults: SnapshotEntity is absent and FavoriteEntity lacks its name column.
    // The expected text names just SnapshotEntity, so validation stops at the first table that
    // differs, and an absent table is described with empty lists.
    makeFile(
        "CREATE TABLE `FavoriteEntity` (`title` INTEGER NOT NULL, PRIMARY KEY(`title`)); PRAGMA user_version = 1;");
    SqliteConnection raw(path_, SqliteConnection::Access::ReadOnly);
    EXPECT_EQ(validateAppSchema(raw),
        "SnapshotEntity(scorvane.data.SnapshotEntity).\n Expected:\n" + expectedTable("SnapshotEntity").toString()
            + "\n Found:\nTableDescription(name=SnapshotEntity, columns=[], foreignKeys=[], indices=[])");
    // Columns are listed by name, not in the order of the CREATE statement, so name precedes
    // title. Key position 0 marks a column outside the primary key, and 1 is its first column.
    EXPECT_EQ(expectedTable("FavoriteEntity").toString(),
        "TableDescription(name=FavoriteEntity, columns=[Column(name=name, type=TEXT, notNull=true, "
        "primaryKeyPosition=0, "
        "defaultValue=null), Column(name=title, type=INTEGER, notNull=true, primaryKeyPosition=1, defaultValue=null)], "
        "foreignKeys=[], indices=[])");
}

TEST_F(AppDatabaseOpeningTest, AClosedDatabaseRefusesOperations)
{
    AppDatabase database(path_);
    // A successful operation first, so the refusals below come from closing and not from a file
    // that never opened.
    database.dao().saveFavorite({ .title = 1, .name = "x" });
    database.close();
    EXPECT_THROW((void)database.dao().snapshots(1), DatabaseError);
    EXPECT_THROW(database.dao().saveFavorite({ .title = 2, .name = "y" }), DatabaseError);
}

} // namespace
} // namespace djmax
