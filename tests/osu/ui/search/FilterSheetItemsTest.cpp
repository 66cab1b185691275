/*
 * Checks the filter sheet's rows and the two functions that change the filters behind them.
 * filterSheetItems turns a set of filters into keyed rows, which the tests read back through their
 * payload maps. withChoice and withBound take filters, a field name and a value, and return
 * changed filters, or nothing when they refuse the input. Feeding their result back into
 * filterSheetItems shows that a stored value reaches its caption.
 */
#include "osu/ui/search/FilterSheetItems.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {
namespace {

using osu::online::OsuSearchFilters;

// Returns the payload of the first row with this key. For an unknown key it records a failure and
// returns an empty map, so the test carries on and the comparisons after it fail without a crash.
QVariantMap sheetPayload(const QList<design::KeyedItem>& items, const char* key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload.toMap();
        }
    }
    ADD_FAILURE() << "no " << key;
    return {};
}

// Lists the option values in the order they are offered. A payload without options gives an empty
// list, which the size checks then report.
QStringList optionValues(const QVariantMap& choice)
{
    QStringList values;
    for (const QVariant& option : choice.value(QStringLiteral("options")).toList()) {
        values.append(option.toMap().value(QStringLiteral("value")).toString());
    }
    return values;
}

TEST(FilterSheetItemsTest, TheSevenRowsShowTheDefaultsInTheirOrder)
{
    const QList<design::KeyedItem> items = filterSheetItems({});
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    // Compares the whole list, so an added, absent or moved row fails here.
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("osu-filter:status"), QStringLiteral("osu-filter:sort"),
            QStringLiteral("osu-filter:stars"), QStringLiteral("osu-filter:bpm"), QStringLiteral("osu-filter:length"),
            QStringLiteral("osu-filter:genre"), QStringLiteral("osu-filter:language") }));
    const std::vector<std::pair<const char*, const char*>> captions { { "osu-filter:status", "状态 · 全部状态" },
        { "osu-filter:sort", "排序 · 相关度" }, { "osu-filter:genre", "流派 · 全部流派" },
        { "osu-filter:language", "语言 · 全部语言" } };
    for (const auto& [key, caption] : captions) {
        EXPECT_EQ(sheetPayload(items, key).value(QStringLiteral("caption")).toString(), QString::fromUtf8(caption))
            << key;
    }
    for (const char* key : { "osu-filter:stars", "osu-filter:bpm", "osu-filter:length" }) {
        const QVariantMap range = sheetPayload(items, key);
        for (const char* side : { "lower", "upper" }) {
            // An unset bound shows as empty text and not as 0 or some limit.
            EXPECT_EQ(range.value(QString::fromUtf8(side)).toMap().value(QStringLiteral("text")).toString(), QString())
                << key << " " << side;
        }
    }
    const QVariantMap length = sheetPayload(items, "osu-filter:length");
    EXPECT_EQ(length.value(QStringLiteral("lower")).toMap().value(QStringLiteral("label")).toString(),
        QStringLiteral("时长（秒） 下限"));
    EXPECT_EQ(
        sheetPayload(items, "osu-filter:stars").value(QStringLiteral("upper")).toMap().value(QStringLiteral("label")),
        QStringLiteral("星级 上限"));
    EXPECT_EQ(optionValues(sheetPayload(items, "osu-filter:status")).size(), 8);
    EXPECT_EQ(optionValues(sheetPayload(items, "osu-filter:sort")).size(), 11);
    EXPECT_EQ(optionValues(sheetPayload(items, "osu-filter:language")).size(), 15);
}

TEST(FilterSheetItemsTest, GenresAreStoredByIdWithNoneForAll)
{
    const QStringList genres = optionValues(sheetPayload(filterSheetItems({}), "osu-filter:genre"));
    EXPECT_EQ(genres.size(), 14);
    EXPECT_FALSE(genres.contains(QStringLiteral("8"))) << "id 8 is not offered";

    // The value arrives as text and is stored as a number.
    std::optional<OsuSearchFilters> filters = withChoice({}, QStringLiteral("genre"), QStringLiteral("9"));
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->genre, 9);
    EXPECT_EQ(sheetPayload(filterSheetItems(*filters), "osu-filter:genre").value(QStringLiteral("caption")).toString(),
        QStringLiteral("流派 · Hip Hop"));
    // Begins with genre 9 set, which shows that "0" clears an earlier choice and is not stored as
    // genre 0.
    filters = withChoice(*filters, QStringLiteral("genre"), QStringLiteral("0"));
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->genre, std::nullopt) << "全部流派 stores none";

    EXPECT_EQ(withChoice({}, QStringLiteral("genre"), QStringLiteral("8")), std::nullopt);
    // The whole text has to be a number. A parser that stops at the first bad character would read
    // "4a" as 4 and accept it.
    EXPECT_EQ(withChoice({}, QStringLiteral("language"), QStringLiteral("4a")), std::nullopt);
    EXPECT_EQ(withChoice({}, QStringLiteral("status"), QStringLiteral("secret")), std::nullopt);
    // The field name is checked too, so an unknown one is refused and not ignored.
    EXPECT_EQ(withChoice({}, QStringLiteral("mode"), QStringLiteral("3")), std::nullopt);
    filters = withChoice({}, QStringLiteral("language"), QStringLiteral("3"));
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->language, 3);
    // Applied on top of the filters that already hold a language, to show that one choice leaves
    // the others alone.
    filters = withChoice(*filters, QStringLiteral("sort"), QStringLiteral("plays_desc"));
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->sort, "plays_desc");
    EXPECT_EQ(filters->language, 3) << "other fields keep their values";
}

TEST(FilterSheetItemsTest, ABoundKeepsTwelveUnitsOfWhateverIsTyped)
{
    struct Case {
        const char* field;
        QString typed;
        std::string kept;
    };
    // The first case has 15 digits and keeps 12. The second is short enough and stays as typed,
    // although it is no number, so the text is not validated at this point. In the third, 11
    // digits and an emoji of two UTF-16 units make 13, and a plain cut at 12 would leave half of
    // the emoji.
    const std::vector<Case> cases {
        { "starsMin", QStringLiteral("123456789012345"), "123456789012" },
        { "bpmMax", QStringLiteral("1,5,,-x"), "1,5,,-x" },
        // Twelve units end in the middle of the last emoji, which goes whole.
        { "lengthMin", QStringLiteral("12345678901😀"), "12345678901" },
    };
    for (const Case& c : cases) {
        const std::optional<OsuSearchFilters> filters = withBound({}, QString::fromUtf8(c.field), c.typed);
        ASSERT_TRUE(filters) << c.field;
        // Picks the member that belongs to the case's field. Any other name falls through to
        // lengthMin, so a case for a new field needs a branch here.
        const std::string& stored = std::string_view(c.field) == "starsMin" ? filters->starsMin
            : std::string_view(c.field) == "bpmMax"                         ? filters->bpmMax
                                                                            : filters->lengthMin;
        EXPECT_EQ(stored, c.kept) << c.field;
    }
    EXPECT_EQ(withBound({}, QStringLiteral("mode"), QStringLiteral("1")), std::nullopt);
}

} // namespace
} // namespace osu::ui
