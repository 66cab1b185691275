#include "djmax/data/FavoriteEntity.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t FavoriteEntity::hashCode() const
{
    return HashCode().add(title).add(name).value();
}

std::string FavoriteEntity::toString() const
{
    return TextForm("FavoriteEntity").field("title", title).field("name", name).str();
}

} // namespace djmax
