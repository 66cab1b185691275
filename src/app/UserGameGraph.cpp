#include "app/UserGameGraph.h"

#include <utility>

namespace app {

UserGameGraph::UserGameGraph(std::string uid, std::string session, core::Scope scope, std::string storageId)
    : uid_(std::move(uid))
    , session_(std::move(session))
    , scope_(std::move(scope))
    , storageId_(std::move(storageId))
{
}

void UserGameGraph::close()
{
    scope_.cancelAndJoin();
}

} // namespace app
