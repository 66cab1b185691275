/*
 * Looks up an object's members and settles what missing and null mean, before the typed templates
 * decode the value found. The reader holds only a reference to the object, so the object must
 * outlive it.
 */
#include "core/json/ObjectReader.h"

#include "core/json/JsonError.h"

#include <string>

namespace core::json {

ObjectReader::ObjectReader(const Value& object, std::string_view typeName)
    : object_(object)
    , typeName_(typeName)
{
    if (!object.isObject()) {
        throw JsonError("Expected an object for type '" + std::string(typeName) + "' but found " + object.summary());
    }
}

const Value* ObjectReader::find(std::string_view key) const
{
    return object_.find(key);
}

const Value& ObjectReader::requiredValue(std::string_view key) const
{
    const Value* value = object_.find(key);
    if (value == nullptr) {
        throw JsonError("Field '" + std::string(key) + "' is required for type '" + std::string(typeName_)
            + "', but it was missing");
    }
    if (value->isNull()) {
        throw JsonError("Field '" + std::string(key) + "' of type '" + std::string(typeName_) + "' must not be null");
    }
    return *value;
}

// A missing key gives nullptr, which lets the typed optional use its fallback; a null that is
// present throws instead.
const Value* ObjectReader::optionalValue(std::string_view key) const
{
    const Value* value = object_.find(key);
    if (value != nullptr && value->isNull()) {
        throw JsonError("Field '" + std::string(key) + "' of type '" + std::string(typeName_) + "' must not be null");
    }
    return value;
}

const Value* ObjectReader::nullableValue(std::string_view key) const
{
    const Value* value = object_.find(key);
    // Null is folded into missing, so {"floor": null} and {} both end as an empty std::optional.
    return value != nullptr && value->isNull() ? nullptr : value;
}

} // namespace core::json
