#pragma once

namespace djmax {

struct RepositoryParts;

/// The daily refresh of the song catalog from the archive service: once the published catalog
/// was checked a day ago or more, fetches the current one, checks it, saves it with the changes
/// since the one in use and publishes both. A failure keeps the catalog in use and publishes
/// "曲库更新失败，保留本地资料" as the catalog error.
class CatalogRefresher {
public:
    explicit CatalogRefresher(RepositoryParts& parts)
        : parts_(parts)
    {
    }

    /// Blocks for the fetch and the file write, so it runs on a worker; never throws except for
    /// cancellation.
    void refresh();

private:
    RepositoryParts& parts_;
};

} // namespace djmax
