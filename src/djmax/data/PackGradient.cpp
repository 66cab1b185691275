/*
 * Compares, hashes and prints a gradient and converts it from and to JSON. Equality and hash both
 * take floats by their bits, so equal gradients hash alike. Decoding fills in the defaults that
 * encoding may leave out, so a gradient survives the round trip either way.
 */
#include "djmax/data/PackGradient.h"

#include "djmax/data/FloatFields.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/DoubleText.h"

namespace djmax {

bool PackGradient::operator==(const PackGradient& other) const
{
    // By bits, an angle of 0 and one of -0 differ, and a NaN equals a NaN with the same bits.
    return colors == other.colors && float_fields::same(stops, other.stops) && float_fields::same(angle, other.angle);
}

std::int32_t PackGradient::hashCode() const
{
    // Covers the same fields as operator==; a field compared there must not be hashed here by
    // another rule, or equal gradients could hash apart.
    return core::HashCode()
        .add(colors)
        .add(float_fields::hash(stops))
        .add(static_cast<std::int32_t>(float_fields::bits(angle)))
        .value();
}

std::string PackGradient::toString() const
{
    std::string text = "PackGradient(colors=";
    core::TextForm::append(text, colors);
    text += ", stops=" + float_fields::listText(stops) + ", angle=" + core::text::floatToText(angle) + ")";
    return text;
}

PackGradient decodePackGradient(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "PackGradient");
    PackGradient gradient;
    gradient.colors = reader.requiredList("colors", core::json::read<std::string>);
    gradient.stops = reader.optionalList("stops", core::json::read<float>);
    gradient.angle = reader.optional<float>("angle", PackGradient::kDefaultAngle);
    return gradient;
}

void encodePackGradient(core::json::ObjectWriter& writer, const PackGradient& gradient)
{
    writer.list("colors", gradient.colors);
    // The first argument says whether the field holds its default, and the writer decides from it
    // whether to write. Missing stops read back as an empty list.
    if (writer.shouldWrite(gradient.stops.empty(), true)) {
        writer.list("stops", gradient.stops);
    }
    if (writer.shouldWrite(float_fields::same(gradient.angle, PackGradient::kDefaultAngle), true)) {
        writer.field("angle", gradient.angle);
    }
}

} // namespace djmax
