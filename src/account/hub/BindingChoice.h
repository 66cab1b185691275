#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace account::hub {

/// The data space an account resolved to: none while the account must still choose about the data
/// from before accounts, "" for that pre-account data, else the account's own storage id.
struct BindingChoice {
    std::optional<std::string> storageId;

    friend bool operator==(const BindingChoice&, const BindingChoice&) = default;

    /// "BindingChoice(storageId=…)", "null" when none.
    [[nodiscard]] std::string toString() const;
    /// The hash of the storage id, 0 when none.
    [[nodiscard]] std::size_t hash() const;
};

} // namespace account::hub
