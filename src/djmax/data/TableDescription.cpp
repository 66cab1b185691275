#include "djmax/data/TableDescription.h"

#include "djmax/data/SqliteConnection.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

namespace djmax {

namespace {

// Changes ASCII letters only, whatever the locale. SQLite reports a type as it was declared, so
// integer and INTEGER would otherwise compare as different.
std::string upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::vector<TableDescription::Column> readColumns(SqliteConnection& connection, std::string_view table)
{
    // The table-valued pragma functions take the table name as a bound parameter.
    SqliteStatement statement
        = connection.prepare(R"(SELECT name, type, "notnull", dflt_value, pk FROM pragma_table_info(?))");
    statement.bind(1, table);
    std::vector<TableDescription::Column> columns;
    // For PRIMARY KEY (b, a) pk is 1 for b and 2 for a, so the key order survives the later sort
    // by name. A column without a default has NULL in dflt_value and keeps no value rather than an
    // empty string.
    while (statement.step()) {
        columns.push_back({
            .name = statement.text(0),
            .type = upper(statement.text(1)),
            .notNull = statement.integer(2) != 0,
            .primaryKeyPosition = static_cast<int>(statement.integer(4)),
            .defaultValue = statement.isNull(3) ? std::nullopt : std::optional<std::string>(statement.text(3)),
        });
    }
    return columns;
}

std::vector<TableDescription::ForeignKey> readForeignKeys(SqliteConnection& connection, std::string_view table)
{
    SqliteStatement statement = connection.prepare(
        R"(SELECT id, "table", "from", "to", on_update, on_delete FROM pragma_foreign_key_list(?) ORDER BY id, seq)");
    statement.bind(1, table);
    // A key over several columns comes as one row per column, all with the same id, so the rows
    // are gathered by id: FOREIGN KEY (a, b) REFERENCES p (x, y) gives two rows and one entry with
    // columns [a, b] and referencedColumns [x, y]. Ordering by seq keeps the pairs aligned.
    std::map<std::int64_t, TableDescription::ForeignKey> keys;
    while (statement.step()) {
        TableDescription::ForeignKey& key = keys[statement.integer(0)];
        key.table = statement.text(1);
        key.columns.push_back(statement.text(2));
        // "to" is NULL when the declaration names no referenced columns; text() turns that into an
        // empty string.
        key.referencedColumns.push_back(statement.text(3));
        key.onUpdate = statement.text(4);
        key.onDelete = statement.text(5);
    }
    std::vector<TableDescription::ForeignKey> list;
    list.reserve(keys.size());
    for (auto& [id, key] : keys) {
        list.push_back(std::move(key));
    }
    return list;
}

std::vector<TableDescription::Index> readIndices(SqliteConnection& connection, std::string_view table)
{
    // Only indices made by CREATE INDEX: those SQLite makes for keys and UNIQUE columns follow from the columns.
    SqliteStatement list = connection.prepare(R"(SELECT name, "unique" FROM pragma_index_list(?) WHERE origin = 'c')");
    list.bind(1, table);
    std::vector<TableDescription::Index> indices;
    while (list.step()) {
        indices.push_back({ .name = list.text(0), .unique = list.integer(1) != 0, .columns = {}, .orders = {} });
    }
    for (TableDescription::Index& index : indices) {
        // key = 1 leaves out the extra columns SQLite appends to find the table row. An index on
        // (a, b DESC) gives columns [a, b] and orders [ASC, DESC]; this order is part of the index
        // and is not sorted.
        SqliteStatement columns
            = connection.prepare(R"(SELECT name, "desc" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno)");
        columns.bind(1, index.name);
        while (columns.step()) {
            index.columns.push_back(columns.text(0));
            index.orders.emplace_back(columns.integer(1) != 0 ? "DESC" : "ASC");
        }
    }
    return indices;
}

void appendList(std::string& out, const std::vector<std::string>& items)
{
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i == 0 ? "" : ", ";
        out += items[i];
    }
    out += ']';
}

void appendInteger(std::string& out, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters. to_chars writes no terminating
    // zero, so its end pointer bounds the append.
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

TableDescription TableDescription::read(SqliteConnection& connection, std::string_view table)
{
    TableDescription description {
        .name = std::string(table),
        .columns = readColumns(connection, table),
        .foreignKeys = readForeignKeys(connection, table),
        .indices = readIndices(connection, table),
    };
    description.normalize();
    return description;
}

void TableDescription::normalize()
{
    std::ranges::sort(columns, {}, &Column::name);
    // Foreign keys carry no name, so the referenced table and then the column list decide: (a,
    // [x]) comes before (a, [y]), and both before (b, [a]).
    std::ranges::sort(foreignKeys, [](const ForeignKey& a, const ForeignKey& b) {
        return std::tie(a.table, a.columns) < std::tie(b.table, b.columns);
    });
    std::ranges::sort(indices, {}, &Index::name);
}

std::string TableDescription::toString() const
{
    std::string out = "TableDescription(name=" + name + ", columns=[";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        out += i == 0 ? "" : ", ";
        out += "Column(name=" + column.name + ", type=" + column.type;
        out += column.notNull ? ", notNull=true" : ", notNull=false";
        out += ", primaryKeyPosition=";
        appendInteger(out, column.primaryKeyPosition);
        // An absent default prints as null, just as a default whose text is null would; == still
        // tells them apart.
        out += ", defaultValue=" + column.defaultValue.value_or("null") + ")";
    }
    out += "], foreignKeys=[";
    for (std::size_t i = 0; i < foreignKeys.size(); ++i) {
        const ForeignKey& key = foreignKeys[i];
        out += i == 0 ? "" : ", ";
        out += "ForeignKey(table=" + key.table + ", onDelete=" + key.onDelete + ", onUpdate=" + key.onUpdate
            + ", columns=";
        appendList(out, key.columns);
        out += ", referencedColumns=";
        appendList(out, key.referencedColumns);
        out += ')';
    }
    out += "], indices=[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Index& index = indices[i];
        out += i == 0 ? "" : ", ";
        out += "Index(name=" + index.name + (index.unique ? ", unique=true" : ", unique=false") + ", columns=";
        appendList(out, index.columns);
        out += ", orders=";
        appendList(out, index.orders);
        out += ')';
    }
    out += "])";
    return out;
}

} // namespace djmax
