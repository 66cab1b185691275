#include "app/AccountGraphs.h"

#include "AppTestEnvironment.h"

#include "account/hub/PlayerGraph.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "djmax/data/Repository.h"

#include <gtest/gtest.h>

namespace app {
namespace {

const std::string kSpace = "11111111-1111-4111-8111-111111111111";

struct GraphsFixture {
    testing::AppTestEnvironment surroundings;
    Application application { surroundings.environment() };
    AccountGraphs graphs { application };
    core::Scope callers { [](std::exception_ptr) {} };

    ~GraphsFixture()
    {
        onWorker([this] { graphs.close(std::nullopt); });
    }

    template <class Body> void onWorker(Body body)
    {
        callers
            .async(core::Dispatchers::io(),
                [&] {
                    body();
                    return true;
                })
            .await();
    }
};

TEST(AccountGraphs, OpensTheApplicationsGraphAndClosesByOwnerOrWhateverIsOpen)
{
    GraphsFixture fixture;
    std::shared_ptr<account::hub::PlayerGraph> guest;
    fixture.onWorker([&] { guest = fixture.graphs.open("guest", kSpace); });
    ASSERT_NE(fixture.application.currentGraph(), nullptr);
    EXPECT_EQ(guest->uid(), "guest");
    EXPECT_EQ(guest->session(), fixture.application.currentGraph()->session());
    EXPECT_EQ(&guest->repository(), &fixture.application.currentGraph()->repository());

    fixture.onWorker([&] { fixture.graphs.close(std::string("someone")); });
    EXPECT_NE(fixture.application.currentGraph(), nullptr) << "another owner's close leaves it";

    fixture.onWorker([&] { fixture.graphs.close(std::nullopt); });
    EXPECT_EQ(fixture.application.currentGraph(), nullptr) << "no owner: whatever is open closes";
    EXPECT_NO_THROW(fixture.onWorker([&] { fixture.graphs.close(std::nullopt); }));
}

} // namespace
} // namespace app
