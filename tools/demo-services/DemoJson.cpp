#include "DemoJson.h"

#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "support/RecordedRequest.h"

namespace demo {

std::string jsonText(std::string_view text)
{
    return core::json::Value::string(std::string(text)).toText();
}

void appendItem(std::string& list, std::string_view item)
{
    if (!list.empty()) {
        list += ',';
    }
    list += item;
}

std::optional<std::string> bodyMember(const testing_support::RecordedRequest& request, const char* name)
{
    try {
        const core::json::Value body = core::json::parse(request.body);
        const core::json::Value* found = body.isObject() ? body.find(name) : nullptr;
        if (const auto text = found != nullptr ? core::json::primitiveContent(*found) : std::nullopt) {
            return std::string(*text);
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace demo
