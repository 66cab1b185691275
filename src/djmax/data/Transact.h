#pragma once

#include "djmax/data/AppDatabase.h"
#include "djmax/data/WriteTransaction.h"

#include <type_traits>
#include <utility>

namespace djmax {

/// Runs `block` in one immediate write transaction of `database` and returns its result.
///
/// Waits (cancellably) for the writer connection. Every AppDao operation that `block` calls on this
/// thread joins the transaction: writes become savepoints of it and reads see its changes; a
/// `transact` inside `block` nests as a savepoint. When `block` returns, the transaction commits and
/// observers of the changed tables are told; when it throws, cancellation included, everything it
/// wrote is rolled back and the failure goes on to the caller. Never on Main.
template <class Block> std::invoke_result_t<Block&> transact(AppDatabase& database, Block&& block)
{
    WriteTransaction transaction(database);
    if constexpr (std::is_void_v<std::invoke_result_t<Block&>>) {
        block();
        transaction.commit();
    } else {
        std::invoke_result_t<Block&> result = block();
        transaction.commit();
        return result;
    }
}

} // namespace djmax
