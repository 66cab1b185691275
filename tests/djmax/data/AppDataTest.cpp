/*
 * Checks how withDemoData lays demo content over an app state, and how AppData copies, compares
 * and prints. The catalog inside the state decides the outcome: with one, snapshots and histories
 * are derived from it, and without one the state comes back equal to the input. The later tests
 * pin the value comparison that such whole-object checks rest on.
 */
#include "djmax/data/AppData.h"

#include "djmax/domain/DemoData.h"

#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

TEST(AppDataTest, DemoDataFollowsTheCatalog)
{
    AppData data;
    data.catalog = testing_support::DjmaxFixture::shared().catalog;
    data.events.push_back(RecommendationEvent { .userNo = 1, .chartKey = "1:MX" });
    data.busy = true;
    data.error = "刷新失败";
    data.catalogError = "曲库更新失败，保留本地资料";
    data.favorites.push_back(FavoriteEntity { 3, "Song" });

    const AppData demo = withDemoData(data, 1'000);

    // Uses the same catalog and the same time, 1'000, as the call above, so the snapshots can be
    // compared exactly.
    const auto expected = demoSnapshots(**data.catalog, 1'000);
    ASSERT_EQ(demo.snapshots.size(), 4u);
    ASSERT_EQ(demo.histories->size(), 4u);
    // histories is matched by position, so its order must follow the iteration order of the
    // expected snapshots.
    std::size_t i = 0;
    for (const auto& [button, snapshot] : expected) {
        EXPECT_EQ(*demo.snapshots.at(button), snapshot);
        EXPECT_EQ((*demo.histories)[i++], Snapshot::toCurveSnapshot(snapshot));
    }
    EXPECT_TRUE(demo.events.empty());
    EXPECT_FALSE(demo.busy);
    EXPECT_EQ(demo.error, std::nullopt);
    // Catalog errors and favorites survive, while events, busy and the general error are reset.
    EXPECT_EQ(demo.catalogError, data.catalogError);
    EXPECT_EQ(demo.favorites, data.favorites);
}

TEST(AppDataTest, WithoutACatalogDemoDataChangesNothing)
{
    AppData data;
    data.busy = true;
    data.error = "x";
    EXPECT_EQ(withDemoData(data, 5), data);
}

TEST(AppDataTest, CopiesShareTheirLargePartsAndStillCompareByValue)
{
    AppData data;
    data.histories = std::vector<CurveSnapshot> { CurveSnapshot { .userNo = 1, .button = 4 } };
    const AppData copy = data;
    // Equal addresses prove that the copy shares the vector.
    EXPECT_EQ(&*copy.histories, &*data.histories);

    // Built separately, so equality here must come from the contents.
    AppData rebuilt;
    rebuilt.histories = std::vector<CurveSnapshot> { CurveSnapshot { .userNo = 1, .button = 4 } };
    EXPECT_EQ(rebuilt, data);
    rebuilt.histories = std::vector<CurveSnapshot> { CurveSnapshot { .userNo = 2, .button = 4 } };
    EXPECT_NE(rebuilt, data);
}

TEST(AppDataTest, TextFormListsTheFieldsInOrder)
{
    AppData data;
    data.snapshots.emplace(4, Snapshot {});
    const std::string text = data.toString();
    EXPECT_TRUE(text.starts_with("AppData(catalog=null, snapshots={4=Snapshot(")) << text;
    EXPECT_NE(text.find(")}, histories=[], events=[], favorites=[], preferences=Preferences("), std::string::npos)
        << text;
    EXPECT_NE(text.find(", busy=false, error=null, catalogError=null, changes=[], initialized=false, resources="),
        std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with(")")) << text;
}

} // namespace
} // namespace djmax
