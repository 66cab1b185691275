#pragma once

#include "core/async/Scope.h"

#include <string>

namespace app {

/// The objects that belong to one player in one local data space. The application builds it in
/// userGames and closes it when another player or space takes over; a closed graph is never reused.
class UserGameGraph {
public:
    UserGameGraph(std::string uid, std::string session, core::Scope scope, std::string storageId);
    UserGameGraph(const UserGameGraph&) = delete;
    UserGameGraph& operator=(const UserGameGraph&) = delete;

    /// The account id it was built for; "guest" for the guest space.
    [[nodiscard]] const std::string& uid() const { return uid_; }
    /// A random lower-case UUID, unique per graph.
    [[nodiscard]] const std::string& session() const { return session_; }
    /// The graph's own supervisor scope; its tasks run on Main in its immediate form.
    [[nodiscard]] core::Scope& scope() { return scope_; }
    /// The local data space ("accounts/<storageId>/") the graph serves.
    [[nodiscard]] const std::string& storageId() const { return storageId_; }

    /// Ends the graph: cancels its scope and waits for its tasks. Never on Main.
    void close();

private:
    std::string uid_;
    std::string session_;
    core::Scope scope_;
    std::string storageId_;
};

} // namespace app
