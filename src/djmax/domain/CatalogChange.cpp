/*
 * Builds the hash and the text of a change row from the same five fields in the same order, with
 * discoveredAt counted like the others.
 */
#include "djmax/domain/CatalogChange.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t CatalogChange::hashCode() const
{
    return core::HashCode().add(title).add(label).add(before).add(after).add(discoveredAt).value();
}

std::string CatalogChange::toString() const
{
    return core::TextForm("CatalogChange")
        .field("title", title)
        .field("label", label)
        .field("before", before)
        .field("after", after)
        .field("discoveredAt", discoveredAt)
        .str();
}

} // namespace djmax
