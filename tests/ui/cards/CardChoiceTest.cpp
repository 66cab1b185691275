#include "ui/cards/page/CardChoice.h"
#include "ui/cards/page/CardChoiceModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace cards;

std::vector<std::string> ids(const std::vector<const CardChoice*>& matching)
{
    std::vector<std::string> out;
    for (const CardChoice* choice : matching) {
        out.push_back(choice->id);
    }
    return out;
}

const std::vector<CardChoice> kChoices {
    { "1", "Urban Night", "Electronic Boutique", "Urban Night 어반 나이트 夜城" },
    { "2", "Night Stalker", "  ", "" },
    { "3", "Ｆｕｌｌ Ｗｉｄｔｈ", "Composer-X", "" },
};

TEST(CardChoiceTest, QueriesMatchBySearchKeyInInputOrder)
{
    struct Case {
        const char* query;
        std::vector<std::string> ids;
    };
    for (const Case& c : std::vector<Case> { { "", { "1", "2", "3" } }, { " -!", { "1", "2", "3" } },
             { "NIGHT", { "1", "2" } }, { "urban-night", { "1" } }, { "夜城", { "1" } }, { "full width", { "3" } },
             { "thcomposer", { "3" } }, { "nothing here", {} } }) {
        EXPECT_EQ(ids(matchingChoices(kChoices, c.query)), c.ids) << c.query;
    }
}

TEST(CardChoiceTest, ModelFiltersAndReportsEmptiness)
{
    CardChoiceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setChoices(kChoices);
    EXPECT_EQ(model.rowCount(), 3);
    model.setQuery(QStringLiteral("stalker"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0), CardChoiceModel::IdRole).toString(), QStringLiteral("2"));
    // A blank subtitle is not shown.
    EXPECT_FALSE(model.data(model.index(0), CardChoiceModel::HasSubtitleRole).toBool());
    model.setQuery(QStringLiteral("urban"));
    EXPECT_TRUE(model.data(model.index(0), CardChoiceModel::HasSubtitleRole).toBool());
    model.setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(model.empty());
}

} // namespace
