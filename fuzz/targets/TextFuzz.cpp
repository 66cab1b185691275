// Date and text parsers: a date or instant that reads names the day it says and writes back as it
// was read; UTF-16 counting, cutting and trimming agree with each other; normalising is stable;
// base64 and integers read back from what is written for them.
#include "FuzzTarget.h"

#include "core/Base64.h"
#include "core/DecimalText.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/IsoInstant.h"
#include "core/text/LocalDate.h"
#include "core/text/Normalization.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

namespace {

using namespace core::text;

void checkDates(std::string_view text)
{
    if (const auto date = parseIsoDate(text)) {
        fuzz::expect(date->toIsoText() == text, "a date writes back as it was read");
        fuzz::expect(LocalDate::ofEpochDay(date->toEpochDay()) == *date, "a date is the day of its number");
        fuzz::expect(date->plusDays(1).plusDays(-1) == *date, "moving a day there and back returns");
    }
    if (const auto instant = parseIsoInstant(text)) {
        fuzz::expect(instant->nanosecond >= 0 && instant->nanosecond <= 999'999'999, "nanoseconds are in range");
        (void)instant->epochMillis();
        const auto day = text.size() >= 10 ? parseIsoDate(text.substr(0, 10)) : std::nullopt;
        if (day && (text.back() == 'Z' || text.back() == 'z')) {
            fuzz::expect(detail::floorDiv(instant->epochSecond, 86'400) == day->toEpochDay(),
                "an instant in UTC falls on its written day");
        }
    }
}

void checkUtf16(std::string_view text)
{
    if (!isValidUtf8(text)) {
        fuzz::expect(isValidUtf8(toValidUtf8(text)), "mending gives valid text");
        return;
    }
    const std::u16string units = toUtf16(text);
    fuzz::expect(units.size() == utf16Length(text), "the UTF-16 length counts the units");
    fuzz::expect(fromUtf16(units) == text, "valid text survives UTF-16");
    for (std::size_t limit : { std::size_t { 0 }, std::size_t { 1 }, units.size() / 2, units.size() }) {
        const std::string_view prefix = utf16Prefix(text, limit);
        fuzz::expect(text.starts_with(prefix) && isValidUtf8(prefix) && utf16Length(prefix) <= limit,
            "a cut is a valid prefix within its limit");
        fuzz::expect(utf16IndexOfByteOffset(text, prefix.size()) == utf16Length(prefix)
                && byteOffsetOfUtf16Index(text, utf16Length(prefix)) == prefix.size(),
            "offsets and indexes agree at a cut");
    }
    const std::string_view trimmed = trim(text);
    fuzz::expect(text.find(trimmed) != std::string_view::npos, "trimming keeps a part of the text");
    fuzz::expect(isBlank(text) == trimmed.empty(), "blank text trims to nothing");
    const std::string normal = normalizeNfkc(text);
    fuzz::expect(isValidUtf8(normal) && normalizeNfkc(normal) == normal, "normalising is stable");
}

void checkCodes(std::span<const std::uint8_t> input)
{
    const std::string_view text = fuzz::asText(input);
    fuzz::expect(core::base64Decode(core::base64Encode(input)) == core::Bytes(input.begin(), input.end()),
        "bytes read back from their base64");
    if (const auto bytes = core::base64Decode(text)) {
        fuzz::expect(core::base64Decode(core::base64Encode(*bytes)) == bytes, "decoded base64 reads back");
    }
    if (const auto number = core::json::parseInteger(text)) {
        fuzz::expect(core::json::parseInteger(core::decimalText(*number)) == number, "an integer reads back");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(text)
{
    const std::string_view text = fuzz::asText(input);
    checkDates(text);
    checkUtf16(text);
    checkCodes(input);
}
