#pragma once

#include "core/async/Scope.h"

#include <functional>
#include <memory>
#include <string>

namespace djmax {
class Repository;
}

namespace app {

/// The objects that belong to one player in one local data space. The application builds it in
/// userGames and closes it when another player or space takes over; a closed graph is never reused.
class UserGameGraph {
public:
    /// `makeRepository` builds the space's repository over the graph's own scope.
    UserGameGraph(std::string uid, std::string session, core::Scope scope,
        const std::function<std::unique_ptr<djmax::Repository>(core::Scope&)>& makeRepository);
    ~UserGameGraph();
    UserGameGraph(const UserGameGraph&) = delete;
    UserGameGraph& operator=(const UserGameGraph&) = delete;

    /// The account id it was built for; "guest" for the guest space.
    [[nodiscard]] const std::string& uid() const { return uid_; }
    /// A random lower-case UUID, unique per graph.
    [[nodiscard]] const std::string& session() const { return session_; }
    /// The graph's own supervisor scope; its tasks run on Main in its immediate form.
    [[nodiscard]] core::Scope& scope() { return scope_; }
    /// The DJMAX state of the data space.
    [[nodiscard]] djmax::Repository& repository() { return *repository_; }

    /// Ends the graph, in this order: its scope is cancelled and every task in it has ended, then
    /// the repository closes. Never on Main.
    void close();

private:
    std::string uid_;
    std::string session_;
    // Declared before the repository, which works in it, so it is destroyed after.
    core::Scope scope_;
    std::unique_ptr<djmax::Repository> repository_;
};

} // namespace app
