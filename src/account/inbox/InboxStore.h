#pragma once

#include "account/inbox/InboxItems.h"

namespace account::inbox {

/// Where one owner's inbox items lie between launches. Calls block and come one at a time (under
/// the lock every inbox cache shares), on worker threads.
class InboxStore {
public:
    virtual ~InboxStore() = default;

    /// Everything stored. Nothing stored, or a store that cannot be read back as it was written
    /// (its key gone, its bytes changed), reads as empty; an unreadable store is removed then.
    [[nodiscard]] virtual InboxItems load() = 0;

    /// Makes the store hold exactly `items`, durably and in one step: a failure leaves what was
    /// stored before.
    virtual void save(const InboxItems& items) = 0;

    /// Removes everything stored, its key included; nothing stored is no error.
    virtual void erase() = 0;
};

} // namespace account::inbox
