#include "account/inbox/InboxAnchor.h"

#include "core/record/TextForm.h"

#include <algorithm>

namespace account::inbox {

InboxAnchor InboxAnchor::clamped() const
{
    return InboxAnchor { id, std::max(offset, 0), std::max(limit, 40) };
}

std::string InboxAnchor::toString() const
{
    return core::TextForm("InboxAnchor").field("id", id).field("offset", offset).field("limit", limit).str();
}

} // namespace account::inbox
