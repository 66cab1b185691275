#include "DemoJson.h"

#include "core/json/Value.h"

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

} // namespace demo
