/*
 * Hashes a favourite over both its fields, the same ones its defaulted equality compares, and
 * writes it as text.
 */
#include "djmax/data/FavoriteEntity.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t FavoriteEntity::hashCode() const
{
    return core::HashCode().add(title).add(name).value();
}

std::string FavoriteEntity::toString() const
{
    return core::TextForm("FavoriteEntity").field("title", title).field("name", name).str();
}

} // namespace djmax
