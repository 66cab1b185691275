#include "djmax/domain/CatalogChange.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t CatalogChange::hashCode() const
{
    return HashCode().add(title).add(label).add(before).add(after).add(discoveredAt).value();
}

std::string CatalogChange::toString() const
{
    return TextForm("CatalogChange")
        .field("title", title)
        .field("label", label)
        .field("before", before)
        .field("after", after)
        .field("discoveredAt", discoveredAt)
        .str();
}

} // namespace djmax
