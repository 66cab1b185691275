/*
 * Writes floats as a bracketed list; an empty list gives "[]", and no separator precedes the first
 * value.
 */
#include "djmax/data/FloatFields.h"

#include "core/text/DoubleText.h"

namespace djmax::float_fields {

std::string listText(const std::vector<float>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? "" : ", ";
        text += core::text::floatToText(values[i]);
    }
    text += ']';
    return text;
}

} // namespace djmax::float_fields
