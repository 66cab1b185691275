#include "core/json/ObjectWriter.h"

#include "core/json/JsonText.h"

namespace core::json {

ValueWriter ObjectWriter::member(std::string_view key)
{
    appendMemberKey(*out_, key, first_);
    first_ = false;
    return ValueWriter(*out_, mode_);
}

void ObjectWriter::null(std::string_view key)
{
    if (mode_ == WriteMode::WriteDefaults) {
        member(key).null();
    }
}

} // namespace core::json
