/*
 * Feeds the catalog's songs, packs and checkedAt, in that order, to both the hash and the text
 * form.
 */
#include "djmax/domain/Catalog.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t Catalog::hashCode() const
{
    return core::HashCode().add(songs).add(packs).add(checkedAt).value();
}

std::string Catalog::toString() const
{
    return core::TextForm("Catalog").field("songs", songs).field("packs", packs).field("checkedAt", checkedAt).str();
}

} // namespace djmax
