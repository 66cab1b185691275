#include "djmax/domain/Catalog.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t Catalog::hashCode() const
{
    return HashCode().add(songs).add(packs).add(checkedAt).value();
}

std::string Catalog::toString() const
{
    return TextForm("Catalog").field("songs", songs).field("packs", packs).field("checkedAt", checkedAt).str();
}

} // namespace djmax
