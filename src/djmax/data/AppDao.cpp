/*
 * Moves rows of four tables into structs and back. Each public method gives a lambda to
 * database_.read or database_.write, which picks the connection and, for a write, the transaction.
 * The helpers in the unnamed namespace start no transaction themselves, so single saves and
 * saveRefresh can share them. Selects look up columns by name, while inserts bind by position, so
 * an INSERT's column list and its bind calls must change together.
 */
#include "djmax/data/AppDao.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/SqliteConnection.h"

#include "core/Failure.h"

#include <algorithm>

namespace djmax {

namespace {

constexpr std::string_view kSelectEvents = "SELECT * FROM RecommendationEvent WHERE userNo=?";
constexpr std::string_view kSelectFavorites = "SELECT * FROM FavoriteEntity";
constexpr std::string_view kSelectFavorite = "SELECT 1 FROM FavoriteEntity WHERE title=?";
// In the unique index's order, so that SQLite streams the rows instead of copying every payload
// into a sorter; they are put in query time order afterwards.
constexpr std::string_view kSelectHistory = "SELECT * FROM HistoryEntity WHERE userNo=? ORDER BY button, queriedAt";
constexpr std::string_view kSelectSnapshots = "SELECT * FROM SnapshotEntity WHERE userNo=?";
constexpr std::string_view kDeleteFavorite = "DELETE FROM FavoriteEntity WHERE title=?";
// The column order here fixes the parameter numbers 1 to 14 in insertEvent. REPLACE deletes the
// row that a unique key clashes with before inserting, so no old column value survives.
constexpr std::string_view kInsertEvent
    = "INSERT OR REPLACE INTO `RecommendationEvent` (`userNo`,`button`,`chartKey`,`shownAt`,`score`,`dp`,`target`,"
      "`maxDp`,`newTab`,`skipped`,`observedScore`,`observedAt`,`reached`,`algorithm`) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr std::string_view kInsertFavorite = "INSERT OR REPLACE INTO `FavoriteEntity` (`title`,`name`) VALUES (?,?)";
// nullif turns id 0 into NULL, for which SQLite picks an id itself, while an id such as 7 is
// stored as given. IGNORE skips a row that clashes with a stored one and raises no error, so the
// stored version stays.
constexpr std::string_view kInsertHistory
    = "INSERT OR IGNORE INTO `HistoryEntity` (`id`,`userNo`,`button`,`queriedAt`,`payload`) "
      "VALUES (nullif(?, 0),?,?,?,?)";
constexpr std::string_view kInsertSnapshot
    = "INSERT OR REPLACE INTO `SnapshotEntity` (`userNo`,`button`,`payload`) VALUES (?,?,?)";

// Key modes and titles are stored as 64-bit integers and read back narrowed, as they were written.
std::int32_t narrow(std::int64_t value)
{
    // Keeps the low 32 bits: a value written from 32 bits, such as 4 or -1, comes back unchanged,
    // whereas 4294967300 would come back as 4.
    return static_cast<std::int32_t>(value);
}

// Needs nothing but a connection, so favorites() can hand it to ObservedQuery as it is. Without an
// ORDER BY the order of the rows is up to SQLite.
std::vector<FavoriteEntity> readFavorites(SqliteConnection& connection)
{
    SqliteStatement statement = connection.prepare(kSelectFavorites);
    const int title = statement.columnIndex("title");
    const int name = statement.columnIndex("name");
    std::vector<FavoriteEntity> rows;
    while (statement.step()) {
        rows.push_back({ .title = narrow(statement.integer(title)), .name = statement.text(name) });
    }
    return rows;
}

void insertEvent(SqliteConnection& connection, const RecommendationEvent& event)
{
    SqliteStatement statement = connection.prepare(kInsertEvent);
    statement.bind(1, event.userNo);
    statement.bind(2, event.button);
    statement.bind(3, event.chartKey);
    statement.bind(4, event.shownAt);
    statement.bind(5, event.score);
    statement.bind(6, event.dp);
    statement.bind(7, event.target);
    statement.bind(8, event.maxDp);
    statement.bind(9, event.newTab);
    statement.bind(10, event.skipped);
    // This value and observedAt are optional; events() maps NULL in either column back to nullopt.
    statement.bind(11, event.observedScore);
    statement.bind(12, event.observedAt);
    statement.bind(13, event.reached);
    statement.bind(14, event.algorithm);
    statement.step();
}

// Payloads run to megabytes; the rows outlive their steps.
void insertHistoryRow(SqliteStatement& statement, const HistoryEntity& row)
{
    statement.bind(1, row.id);
    statement.bind(2, row.userNo);
    statement.bind(3, row.button);
    statement.bind(4, row.queriedAt);
    statement.bindUncopied(5, row.payload);
    statement.step();
    // Makes the statement ready for the next row: SQLite refuses to bind to a statement that has
    // been stepped and not reset.
    statement.reset();
}

// The payload is bound without a copy, so the row must stay in place and unchanged until step
// returns.
void insertSnapshotRow(SqliteStatement& statement, const SnapshotEntity& row)
{
    statement.bind(1, row.userNo);
    statement.bind(2, row.button);
    statement.bindUncopied(3, row.payload);
    statement.step();
    statement.reset();
}

void insertHistory(SqliteConnection& connection, std::span<const HistoryEntity> rows)
{
    // One prepared statement serves every row, so the SQL is parsed once; an empty span writes
    // nothing.
    SqliteStatement statement = connection.prepare(kInsertHistory);
    for (const HistoryEntity& row : rows) {
        insertHistoryRow(statement, row);
    }
}

void insertSnapshots(SqliteConnection& connection, std::span<const SnapshotEntity> rows)
{
    // Rows go in span order, so when two share a player and key mode, the later one is kept.
    SqliteStatement statement = connection.prepare(kInsertSnapshot);
    for (const SnapshotEntity& row : rows) {
        insertSnapshotRow(statement, row);
    }
}

} // namespace

std::vector<RecommendationEvent> AppDao::events(std::int64_t userNo)
{
    return database_.read([userNo](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kSelectEvents);
        statement.bind(1, userNo);
        // SELECT * leaves the column order to the table, so the indexes are looked up by name,
        // once, before the first row.
        const int user = statement.columnIndex("userNo");
        const int button = statement.columnIndex("button");
        const int chartKey = statement.columnIndex("chartKey");
        const int shownAt = statement.columnIndex("shownAt");
        const int score = statement.columnIndex("score");
        const int dp = statement.columnIndex("dp");
        const int target = statement.columnIndex("target");
        const int maxDp = statement.columnIndex("maxDp");
        const int newTab = statement.columnIndex("newTab");
        const int skipped = statement.columnIndex("skipped");
        const int observedScore = statement.columnIndex("observedScore");
        const int observedAt = statement.columnIndex("observedAt");
        const int reached = statement.columnIndex("reached");
        const int algorithm = statement.columnIndex("algorithm");
        std::vector<RecommendationEvent> rows;
        while (statement.step()) {
            // Flags are stored as integers, nonzero meaning true. SQLite gives 0 when a NULL
            // column is read as a number, so the isNull checks keep a missing observation apart
            // from a real score of 0.
            rows.push_back({
                .userNo = statement.integer(user),
                .button = narrow(statement.integer(button)),
                .chartKey = statement.text(chartKey),
                .shownAt = statement.integer(shownAt),
                .score = statement.real(score),
                .dp = statement.real(dp),
                .target = statement.real(target),
                .maxDp = statement.real(maxDp),
                .newTab = statement.integer(newTab) != 0,
                .skipped = statement.integer(skipped) != 0,
                .observedScore
                = statement.isNull(observedScore) ? std::nullopt : std::optional<double>(statement.real(observedScore)),
                .observedAt = statement.isNull(observedAt) ? std::nullopt
                                                           : std::optional<std::int64_t>(statement.integer(observedAt)),
                .reached = statement.integer(reached) != 0,
                .algorithm = statement.text(algorithm),
            });
        }
        return rows;
    });
}

// The bit tells which commits concern this query. AppDatabase finds the bits of changed tables
// through the same tableBit, so the string must match the table name in kSelectFavorites.
ObservedQuery<std::vector<FavoriteEntity>> AppDao::favorites()
{
    return ObservedQuery<std::vector<FavoriteEntity>>(
        database_, *InvalidationTracker::tableBit("FavoriteEntity"), readFavorites);
}

bool AppDao::isFavorite(std::int32_t title)
{
    return database_.read([title](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kSelectFavorite);
        statement.bind(1, title);
        // True exactly when a row was found, which is the answer itself.
        return statement.step();
    });
}

// Orders in two stages: SQL delivers by key mode and then time, and the stable sort reorders by
// time alone. Points 4@100, 4@300, 5@100 come back as 4@100, 5@100, 4@300.
std::vector<HistoryEntity> AppDao::history(std::int64_t userNo)
{
    return database_.read([userNo](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kSelectHistory);
        statement.bind(1, userNo);
        const int id = statement.columnIndex("id");
        const int user = statement.columnIndex("userNo");
        const int button = statement.columnIndex("button");
        const int queriedAt = statement.columnIndex("queriedAt");
        const int payload = statement.columnIndex("payload");
        std::vector<HistoryEntity> rows;
        while (statement.step()) {
            rows.push_back({
                .id = statement.integer(id),
                .userNo = statement.integer(user),
                .button = narrow(statement.integer(button)),
                .queriedAt = statement.integer(queriedAt),
                .payload = statement.text(payload),
            });
        }
        // Stable, so that points of one query time stay in key mode order.
        std::ranges::stable_sort(rows, {}, &HistoryEntity::queriedAt);
        return rows;
    });
}

void AppDao::removeFavorite(std::int32_t title)
{
    database_.write([title](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kDeleteFavorite);
        statement.bind(1, title);
        statement.step();
    });
}

void AppDao::saveEvent(const RecommendationEvent& event)
{
    database_.write([&event](SqliteConnection& connection) { insertEvent(connection, event); });
}

void AppDao::saveFavorite(const FavoriteEntity& favorite)
{
    database_.write([&favorite](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kInsertFavorite);
        statement.bind(1, favorite.title);
        statement.bind(2, favorite.name);
        statement.step();
    });
}

void AppDao::saveHistory(std::span<const HistoryEntity> rows)
{
    // The rows share one transaction or savepoint, and write reaches its commit only after the
    // last row, so an exception partway commits none of them.
    database_.write([rows](SqliteConnection& connection) { insertHistory(connection, rows); });
}

void AppDao::saveRefresh(std::span<const SnapshotEntity> snapshots, std::span<const HistoryEntity> history,
    std::span<const RecommendationEvent> events, const std::function<void(std::size_t)>& ready)
{
    // Checked before the transaction starts, because the loop indexes both spans with the same i.
    core::require(snapshots.size() == history.size());
    // ready runs on this thread inside the open transaction, so other writers wait for as long as
    // it takes, and an exception from it leaves write before the commit. With two snapshots the
    // order is ready(0), snapshot 0, history 0, ready(1), snapshot 1, history 1, then the events.
    database_.write([&](SqliteConnection& connection) {
        SqliteStatement snapshot = connection.prepare(kInsertSnapshot);
        SqliteStatement point = connection.prepare(kInsertHistory);
        // Row by row, so that each is written as soon as it is ready.
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            // The default argument is an empty function, and calling one would throw
            // std::bad_function_call.
            if (ready) {
                ready(i);
            }
            // Neither snapshots[i] nor history[i] may be read above this point, as the caller may
            // still be filling them.
            insertSnapshotRow(snapshot, snapshots[i]);
            insertHistoryRow(point, history[i]);
        }
        for (const RecommendationEvent& event : events) {
            insertEvent(connection, event);
        }
    });
}

void AppDao::saveSnapshots(std::span<const SnapshotEntity> rows)
{
    database_.write([rows](SqliteConnection& connection) { insertSnapshots(connection, rows); });
}

std::vector<SnapshotEntity> AppDao::snapshots(std::int64_t userNo)
{
    return database_.read([userNo](SqliteConnection& connection) {
        SqliteStatement statement = connection.prepare(kSelectSnapshots);
        statement.bind(1, userNo);
        const int user = statement.columnIndex("userNo");
        const int button = statement.columnIndex("button");
        const int payload = statement.columnIndex("payload");
        std::vector<SnapshotEntity> rows;
        while (statement.step()) {
            rows.push_back({ .userNo = statement.integer(user),
                .button = narrow(statement.integer(button)),
                .payload = statement.text(payload) });
        }
        // A player without snapshots gives an empty vector, not an error.
        return rows;
    });
}

} // namespace djmax
