/*
 * Folds the items and then the message into both hash and text, so the message counts even when
 * items are present.
 */
#include "djmax/domain/RecommendationResult.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t RecommendationResult::hashCode() const
{
    return core::HashCode().add(items).add(message).value();
}

std::string RecommendationResult::toString() const
{
    return core::TextForm("RecommendationResult").field("items", items).field("message", message).str();
}

} // namespace djmax
