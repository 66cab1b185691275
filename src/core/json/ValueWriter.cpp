/*
 * Puts the literals null, true and false directly onto the end of the text behind out_ and hands
 * numbers, strings and trees to append helpers with that same text, so values stand in call order.
 */
#include "core/json/ValueWriter.h"

#include "core/json/JsonText.h"

namespace core::json {

void ValueWriter::null()
{
    *out_ += "null";
}

void ValueWriter::value(bool flag)
{
    *out_ += flag ? "true" : "false";
}

void ValueWriter::value(std::int32_t number)
{
    appendInteger(*out_, number);
}

void ValueWriter::value(std::int64_t number)
{
    appendInteger(*out_, number);
}

void ValueWriter::value(double number)
{
    appendDouble(*out_, number);
}

void ValueWriter::value(float number)
{
    appendFloat(*out_, number);
}

void ValueWriter::value(std::string_view text)
{
    appendQuoted(*out_, text);
}

void ValueWriter::value(const Value& tree)
{
    appendValue(*out_, tree);
}

} // namespace core::json
