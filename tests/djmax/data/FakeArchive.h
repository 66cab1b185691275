#pragma once

#include "djmax/data/ArchiveApi.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/Identity.h"
#include "djmax/domain/Snapshot.h"

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace djmax::test {

/// A V-ARCHIVE of the test's own: a loopback HTTPS server whose routes each test scripts, with
/// helpers that answer the song database, the token identity and a player's replies per key mode
/// from domain records, and an ArchiveApi that trusts the server's test CA.
class FakeArchive {
public:
    FakeArchive() = default;

    [[nodiscard]] testing_support::LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>/", the base address of the service.
    [[nodiscard]] std::string base() const;
    /// A client of this service with the archive time-outs and the test CA.
    [[nodiscard]] ArchiveApi api() const;

    /// The request path of a player endpoint ("button", "djClass", "tier") as the client encodes it.
    [[nodiscard]] static std::string playerPath(std::string_view nickname, std::string_view kind, std::int32_t button);

    void songs(testing_support::Reply reply);
    void packs(testing_support::Reply reply);
    /// Both lists of `catalog` (its `checkedAt` is not part of the replies).
    void catalog(const Catalog& catalog);
    void identity(testing_support::Reply reply);
    void identity(const Identity& identity);

    void scores(std::string_view nickname, std::int32_t button, testing_support::Reply reply);
    void djClass(std::string_view nickname, std::int32_t button, testing_support::Reply reply);
    void tier(std::string_view nickname, std::int32_t button, testing_support::Reply reply);
    /// The three replies of `snapshot`'s key mode for `nickname`; a missing DJ CLASS or tier is
    /// answered with error code 111, as the service does.
    void player(std::string_view nickname, const Snapshot& snapshot);

    /// How many requests reached `path` so far.
    [[nodiscard]] std::size_t requestsTo(std::string_view path) const;

    /// JSON text of the records, every field written.
    [[nodiscard]] static std::string json(const Scores& scores);
    [[nodiscard]] static std::string json(const DjClass& djClass);
    [[nodiscard]] static std::string json(const Tier& tier);

private:
    testing_support::LoopbackServer server_ { testing_support::Transport::Https };
};

} // namespace djmax::test
