/*
 * Opens and closes the record text and writes the scalar values that the header's templates hand
 * down, with numbers formatted independently of the locale.
 */
#include "core/record/TextForm.h"

#include "core/text/DoubleText.h"

#include <charconv>

namespace core {

namespace {

template <class Int> void appendInteger(std::string& out, Int value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

TextForm::TextForm(std::string_view recordName)
{
    text_.reserve(64);
    text_ += recordName;
    text_ += '(';
}

std::string TextForm::str()
{
    text_ += ')';
    // A member is not moved from implicitly, so without std::move the text would be copied.
    return std::move(text_);
}

void TextForm::append(std::string& out, std::int32_t value)
{
    appendInteger(out, value);
}

void TextForm::append(std::string& out, std::int64_t value)
{
    appendInteger(out, value);
}

void TextForm::append(std::string& out, double value)
{
    out += core::text::doubleToText(value);
}

void TextForm::append(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

void TextForm::append(std::string& out, std::string_view value)
{
    // Written raw: a value holding ", " or "=" is not quoted or escaped.
    out += value;
}

} // namespace core
