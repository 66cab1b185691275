#include "app/AccountGraphs.h"

#include "account/hub/PlayerGraph.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"

#include <utility>

namespace app {

namespace {

/// The hub's handle on one UserGameGraph, which it keeps alive.
class HubGraph final : public account::hub::PlayerGraph {
public:
    HubGraph(std::shared_ptr<UserGameGraph> graph, std::string storageId)
        : graph_(std::move(graph))
        , storageId_(std::move(storageId))
    {
    }
    [[nodiscard]] const std::string& uid() const override { return graph_->uid(); }
    [[nodiscard]] const std::string& storageId() const override { return storageId_; }
    [[nodiscard]] const std::string& session() const override { return graph_->session(); }
    [[nodiscard]] djmax::Repository& repository() override { return graph_->repository(); }

private:
    std::shared_ptr<UserGameGraph> graph_;
    std::string storageId_;
};

} // namespace

AccountGraphs::AccountGraphs(Application& application)
    : application_(application)
{
}

std::shared_ptr<account::hub::PlayerGraph> AccountGraphs::open(const std::string& uid, const std::string& storageId)
{
    return std::make_shared<HubGraph>(application_.userGames(uid, storageId), storageId);
}

void AccountGraphs::close(const std::optional<std::string>& expectedUid)
{
    if (expectedUid) {
        application_.closeGames(expectedUid);
        return;
    }
    if (const std::shared_ptr<UserGameGraph> open = application_.currentGraph()) {
        application_.closeGames(open->uid());
    }
}

} // namespace app
