#include "djmax/domain/RecommendationResult.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t RecommendationResult::hashCode() const
{
    return HashCode().add(items).add(message).value();
}

std::string RecommendationResult::toString() const
{
    return TextForm("RecommendationResult").field("items", items).field("message", message).str();
}

} // namespace djmax
