/*
 * Checks that a keyed list model moves from one list to the next by key, through inserts,
 * removals, moves and data changes instead of a reset. A short text notation drives the tests: it
 * is parsed into items for apply(), and the model's rows are written back in it for comparison. A
 * change log records signals from the moment it is connected, while a model tester watches the
 * same model and turns broken signals into warnings that fail the test at teardown.
 */
#include "ui/design/KeyedListModel.h"

#include "core/Failure.h"

#include <gmock/gmock.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QRandomGenerator>

#include <map>

namespace design {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// "a b:header c=2": key, optional kind after ':' (default "row"), optional payload version
// after '=' (default 1); the payload is "<key>@<version>".
QList<KeyedItem> rows(const QString& layout)
{
    QList<KeyedItem> items;
    // Skipping empty parts makes "" an empty list and lets a layout end in a space, as the random
    // test's layouts do.
    for (const QString& word : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The version is cut off before the kind is looked for: "b:header=2" gives "b:header" and
        // "2", then key "b" and kind "header", with payload "b@2".
        QString key = word.section(QLatin1Char('='), 0, 0);
        const QString version
            = word.contains(QLatin1Char('=')) ? word.section(QLatin1Char('='), 1) : QStringLiteral("1");
        QString kind = QStringLiteral("row");
        if (key.contains(QLatin1Char(':'))) {
            // The kind must be read first, because the next line shortens the string it comes
            // from.
            kind = key.section(QLatin1Char(':'), 1);
            key = key.section(QLatin1Char(':'), 0, 0);
        }
        items.append({ key, kind, QVariant(key + QLatin1Char('@') + version) });
    }
    return items;
}

// Writes the model's rows back in the same notation, from its data() and role names.
QString dump(const QAbstractItemModel& model)
{
    QStringList words;
    const auto roles = model.roleNames();
    // Looks the role numbers up by name, so the names exposed to QML are checked too. An unknown
    // name would give 0, the display role.
    const int keyRole = roles.key("key");
    const int kindRole = roles.key("kind");
    const int payloadRole = roles.key("payload");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QString word = index.data(keyRole).toString();
        if (index.data(kindRole).toString() != QStringLiteral("row")) {
            word += QLatin1Char(':') + index.data(kindRole).toString();
        }
        const QString version = index.data(payloadRole).toString().section(QLatin1Char('@'), 1);
        // Defaults are left out, so a text survives the round trip only if it leaves them out as
        // well: "a=1" comes back as "a".
        if (version != QStringLiteral("1")) {
            word += QLatin1Char('=') + version;
        }
        words.append(word);
    }
    return words.join(QLatin1Char(' '));
}

// Collects the structural signals of a model as short texts.
class ChangeLog : public QObject {
public:
    // Rows applied before construction leave no entries. The log is the context of its
    // connections, so they end when it is destroyed.
    explicit ChangeLog(QAbstractItemModel& model)
    {
        connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { add("insert", first, last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { add("remove", first, last); });
        connect(&model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int destination) {
                // The destination is counted before the move and names the row in front of which
                // the moved one lands. In a list of four, "move 0 to 4" therefore puts the first
                // row last.
                entries.push_back("move " + std::to_string(first) + " to " + std::to_string(destination));
            });
        connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { add("change", from.row(), to.row()); });
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { entries.push_back("reset"); });
    }

    std::vector<std::string> entries;

private:
    void add(const char* what, int first, int last)
    {
        entries.push_back(std::string(what) + ' ' + std::to_string(first) + '-' + std::to_string(last));
    }
};

// The tester reports through qWarning; any report fails the test.
class KeyedListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is static and shared by all tests in the process, so leftovers of an earlier
        // test must go.
        warnings().clear();
        // Qt takes a plain function pointer here, so the lambda can capture nothing and has to
        // reach the texts through a static function.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) {
                warnings().append(text);
            }
        });
    }
    void TearDown() override
    {
        // Restored before the check, so that the handler is back in place whatever the check
        // finds.
        qInstallMessageHandler(previousHandler);
        EXPECT_THAT(warnings(), IsEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

    // Declared before the tester that observes it, so the tester is destroyed first.
    KeyedListModel model;
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Warning };
    QtMessageHandler previousHandler = nullptr;
};

struct DiffCase {
    const char* before;
    const char* after;
    // In order of emission; each row number refers to the list as it stands at that step.
    std::vector<std::string> changes;

    friend void PrintTo(const DiffCase& c, std::ostream* out) { *out << "[" << c.before << "] to [" << c.after << "]"; }
};

class KeyedListDiffs : public KeyedListModelTest, public ::testing::WithParamInterface<DiffCase> { };

TEST_P(KeyedListDiffs, ApplyByKeyWithTheFewestChanges)
{
    const DiffCase& c = GetParam();
    model.apply(rows(QString::fromUtf8(c.before)));
    // Connected after the first apply, so only the step from before to after is logged.
    ChangeLog log(model);
    model.apply(rows(QString::fromUtf8(c.after)));
    EXPECT_EQ(dump(model).toStdString(), c.after);
    EXPECT_THAT(log.entries, ElementsAreArray(c.changes));
}

// Removals and separate inserts run from the back, which keeps the row numbers in front valid. A
// new payload is a change, but a new kind removes the row and inserts another. For "a b c" to "c=2
// a", removing b leaves "a c", the move gives "c a", and row 0 then changes. Reversing four rows
// takes three moves, as one row can stay.
INSTANTIATE_TEST_SUITE_P(Cases, KeyedListDiffs,
    ::testing::Values(DiffCase { "", "a b c", { "insert 0-2" } }, DiffCase { "a b c", "", { "remove 0-2" } },
        DiffCase { "a b c", "a b c", {} }, DiffCase { "a b c d", "b c d a", { "move 0 to 4" } },
        DiffCase { "a b c d", "d a b c", { "move 3 to 0" } },
        DiffCase { "a b c", "a x b c y", { "insert 3-3", "insert 1-1" } },
        DiffCase { "a b c d e", "a c e f g", { "remove 3-3", "remove 1-1", "insert 3-4" } },
        DiffCase { "a b c d", "a b=2 c=3 d", { "change 1-2" } },
        DiffCase { "a b c", "a b:header c", { "remove 1-1", "insert 1-1" } },
        DiffCase { "a b c d", "d c b a", { "move 0 to 4", "move 0 to 3", "move 0 to 2" } },
        DiffCase { "a b c", "c=2 a", { "remove 1-1", "move 0 to 2", "change 0-0" } }));

TEST_F(KeyedListModelTest, RefusesRepeatedKeysAndKeepsItsRows)
{
    model.apply(rows(QStringLiteral("a b")));
    ChangeLog log(model);
    try {
        model.apply(rows(QStringLiteral("x y x y")));
        ADD_FAILURE() << "applied a list with repeated keys";
    } catch (const core::InvalidArgument& failure) {
        // Both x and y repeat; the message names x. The check has to come before the first change,
        // since the old rows must remain and no signal may be sent.
        EXPECT_EQ(failure.message(), "Duplicate item key: x");
    }
    EXPECT_EQ(dump(model), QStringLiteral("a b"));
    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(KeyedListModelTest, RowsKeepTheirIdentityThroughRandomUpdates)
{
    // Persistent indexes stand in for delegates: each must follow its key wherever it goes.
    QRandomGenerator random(20240305);
    const QStringList pool = QStringLiteral("a b c d e f g h i j k l m n o p").split(QLatin1Char(' '));
    // Kept over all rounds, so a reset in any one of them is still found at the end.
    ChangeLog log(model);
    for (int round = 0; round < 200; ++round) {
        // Built anew each round, before the update, so that every row present at that point is
        // followed through it.
        std::map<QString, QPersistentModelIndex> tracked;
        for (int row = 0; row < model.rowCount(); ++row) {
            tracked.emplace(model.index(row).data(KeyedListModel::KeyRole).toString(), model.index(row));
        }
        QStringList keys = pool;
        std::shuffle(keys.begin(), keys.end(), random);
        // The bound is exclusive, so the size runs from 0 to 16 and both the empty and the full
        // list are possible.
        keys = keys.mid(0, random.bounded(pool.size() + 1));
        QString layout;
        for (const QString& key : keys) {
            // With only two versions, a key that stays sometimes keeps its payload and sometimes
            // changes it.
            layout += key + QLatin1Char('=') + QString::number(random.bounded(2)) + QLatin1Char(' ');
        }
        model.apply(rows(layout));
        QStringList expected;
        for (const KeyedItem& item : rows(layout)) {
            expected.append(item.key);
        }
        QStringList actual;
        for (const KeyedItem& item : model.items()) {
            actual.append(item.key);
        }
        ASSERT_EQ(actual, expected) << round;
        // The keys were compared first for a clearer failure; this adds kind and payload.
        ASSERT_EQ(model.items(), rows(layout)) << round;
        for (const auto& [key, index] : tracked) {
            if (keys.contains(key)) {
                // All rows here have the default kind, so a key that stays is never replaced by a
                // new row and its index must survive.
                ASSERT_TRUE(index.isValid()) << key.toStdString();
                ASSERT_EQ(index.data(KeyedListModel::KeyRole).toString(), key) << round;
            } else {
                // A removed row must invalidate its index and not leave it pointing at a
                // neighbour.
                ASSERT_FALSE(index.isValid()) << key.toStdString();
            }
        }
    }
    EXPECT_THAT(log.entries, ::testing::Not(::testing::Contains("reset")));
}

TEST_F(KeyedListModelTest, CountFollowsTheRows)
{
    int changes = 0;
    QObject::connect(&model, &KeyedListModel::countChanged, &model, [&changes] { ++changes; });
    model.apply(rows(QStringLiteral("a b")));
    model.apply(rows(QStringLiteral("b=2 a")));
    model.apply(rows(QStringLiteral("c")));
    // The count goes 0, 2, 2, 1. The second update only moves and changes rows, so it sends
    // nothing; the third removes two rows and inserts one, yet signals once.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model.property("count").toInt(), 1);
}

} // namespace
} // namespace design
