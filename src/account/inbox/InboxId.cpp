#include "account/inbox/InboxId.h"

#include "core/Failure.h"
#include "core/IdFormats.h"
#include "core/record/SeededHash.h"

#include <algorithm>

namespace account::inbox {

std::optional<InboxId> InboxId::of(std::string_view text) noexcept
{
    if (!core::isInboxId(text)) {
        return std::nullopt;
    }
    InboxId id;
    std::copy(text.begin(), text.end(), id.chars_.begin());
    return id;
}

InboxId InboxId::require(std::string_view text)
{
    const std::optional<InboxId> id = of(text);
    core::require(id.has_value());
    return *id;
}

std::size_t hashOf(const InboxId& id) noexcept
{
    return static_cast<std::size_t>(core::seededHash(id.view()));
}

} // namespace account::inbox
