#pragma once

#include "core/async/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace djmax {

/// Tells observers which entity tables a committed write transaction changed, so observed queries
/// run again only when their data may differ. Tables are numbered in the order of kEntityTables.
class InvalidationTracker {
public:
    /// A set of entity tables, one bit per table number.
    using Tables = std::uint32_t;

    /// The bit of the entity table `name`, or none for any other table.
    [[nodiscard]] static std::optional<Tables> tableBit(std::string_view name);

    InvalidationTracker() = default;
    InvalidationTracker(const InvalidationTracker&) = delete;
    InvalidationTracker& operator=(const InvalidationTracker&) = delete;

    /// Calls `onInvalidated` on the committing thread after each commit that changed one of `tables`,
    /// until the returned subscription ends. The call must be quick and must not throw.
    [[nodiscard]] core::Subscription observe(Tables tables, std::function<void()> onInvalidated);

    /// Reports the tables a commit changed; nothing happens for an empty set.
    void committed(Tables changed);

private:
    struct Observer {
        Tables tables;
        std::function<void()> onInvalidated;
    };

    struct Observers {
        std::mutex mutex;
        std::vector<std::shared_ptr<const Observer>> list;
    };

    std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};

} // namespace djmax
