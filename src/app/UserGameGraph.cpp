#include "app/UserGameGraph.h"

#include "djmax/data/Repository.h"

#include <utility>

namespace app {

UserGameGraph::UserGameGraph(std::string uid, std::string session, core::Scope scope,
    const std::function<std::unique_ptr<djmax::Repository>(core::Scope&)>& makeRepository)
    : uid_(std::move(uid))
    , session_(std::move(session))
    , scope_(std::move(scope))
    , repository_(makeRepository(scope_))
{
}

UserGameGraph::~UserGameGraph() = default;

void UserGameGraph::close()
{
    scope_.cancelAndJoin();
    repository_->close();
}

} // namespace app
