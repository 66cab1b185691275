#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

class SqliteConnection;

/// What schema validation compares of one table: its columns, foreign keys and explicitly created
/// indices, each list in name order so that the order of declaration does not matter.
struct TableDescription {
    struct Column {
        std::string name;
        /// The declared type in upper case ("INTEGER", "TEXT", "REAL").
        std::string type;
        bool notNull = false;
        /// 1-based position in the primary key; 0 when not part of it.
        int primaryKeyPosition = 0;
        std::optional<std::string> defaultValue;

        [[nodiscard]] bool operator==(const Column&) const = default;
    };

    struct ForeignKey {
        std::string table;
        std::string onDelete;
        std::string onUpdate;
        std::vector<std::string> columns;
        std::vector<std::string> referencedColumns;

        [[nodiscard]] bool operator==(const ForeignKey&) const = default;
    };

    struct Index {
        std::string name;
        bool unique = false;
        std::vector<std::string> columns;
        /// "ASC" or "DESC", one per column.
        std::vector<std::string> orders;

        [[nodiscard]] bool operator==(const Index&) const = default;
    };

    std::string name;
    std::vector<Column> columns;
    std::vector<ForeignKey> foreignKeys;
    std::vector<Index> indices;

    /// The description of `table` as the file holds it; a missing table has no columns.
    [[nodiscard]] static TableDescription read(SqliteConnection& connection, std::string_view table);

    /// Puts the lists in the order descriptions are compared in.
    void normalize();

    [[nodiscard]] bool operator==(const TableDescription&) const = default;

    /// "TableDescription(name=…, columns=[Column(…), …], foreignKeys=[…], indices=[…])".
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
