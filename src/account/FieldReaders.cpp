#include "account/FieldReaders.h"

#include "account/ReplyMembers.h"

#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <limits>
#include <span>

namespace account {

namespace {

using core::json::Value;

// Null counts as a primitive here; its content is none.
const Value* primitiveMember(const Value& object, std::string_view name)
{
    const Value* member = object.find(name);
    if (member != nullptr && (member->isObject() || member->isArray())) {
        throw wrongKind(*member, "a JSON primitive").inMember(name);
    }
    return member;
}

std::optional<std::int64_t> wholeNumber(const Value* member)
{
    if (member == nullptr || member->isNull()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> content = core::json::primitiveContent(*member);
    return content ? core::json::parseWholeNumber(*content) : std::nullopt;
}

} // namespace

std::string stringField(const Value& object, std::string_view name)
{
    const Value* member = primitiveMember(object, name);
    if (member == nullptr || member->isNull()) {
        return {};
    }
    return std::string(*core::json::primitiveContent(*member));
}

std::int64_t longField(const Value& object, std::string_view name)
{
    return wholeNumber(primitiveMember(object, name)).value_or(0);
}

std::vector<Value> itemObjects(const Value& object)
{
    const Value* items = object.find("items");
    if (items == nullptr) {
        return {};
    }
    if (!items->isArray()) {
        throw wrongKind(*items, "a JSON array").inMember("items");
    }
    const std::span<const Value> elements = items->elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].isObject()) {
            throw wrongKind(elements[i], "a JSON object").atIndex(i).inMember("items");
        }
    }
    return std::vector<Value>(elements.begin(), elements.end());
}

std::vector<const Value*> objectsIn(const Value* object, std::string_view name)
{
    std::vector<const Value*> objects;
    const Value* array = object != nullptr && object->isObject() ? object->find(name) : nullptr;
    if (array == nullptr || !array->isArray()) {
        return objects;
    }
    for (const Value& element : array->elements()) {
        if (element.isObject()) {
            objects.push_back(&element);
        }
    }
    return objects;
}

std::optional<std::int32_t> nextOffset(const Value& object)
{
    const std::optional<std::int64_t> next = wholeNumber(primitiveMember(object, "next"));
    if (!next || *next < std::numeric_limits<std::int32_t>::min() || *next > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*next);
}

} // namespace account
