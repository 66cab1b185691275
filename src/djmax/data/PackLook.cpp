/*
 * Gives a pack look its equality, hash, text form and JSON form, in step with those of
 * PackGradient, which handles the border and the label gradient. The fill has no object of its
 * own: its colors, stops and angle are members of the look. A new field has to be added to all
 * five functions, or it is lost or ignored in one of them.
 */
#include "djmax/data/PackLook.h"

#include "djmax/data/FloatFields.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/DoubleText.h"

namespace djmax {

bool PackLook::operator==(const PackLook& other) const
{
    // Stops and angle compare by bits, as the nested gradients do, so the same rule holds at both
    // levels.
    return colors == other.colors && textColor == other.textColor && float_fields::same(stops, other.stops)
        && float_fields::same(angle, other.angle) && border == other.border && textGradient == other.textGradient
        && textShadow == other.textShadow;
}

std::int32_t PackLook::hashCode() const
{
    // The order of the add calls is part of the result: moving one changes the hash of nearly
    // every look.
    return core::HashCode()
        .add(colors)
        .add(textColor)
        .add(float_fields::hash(stops))
        .add(static_cast<std::int32_t>(float_fields::bits(angle)))
        .add(border)
        .add(textGradient)
        .add(textShadow)
        .value();
}

std::string PackLook::toString() const
{
    std::string text = "PackLook(colors=";
    core::TextForm::append(text, colors);
    // The label colour is already text and goes in as it is; the lists and optional gradients need
    // TextForm.
    text += ", textColor=" + textColor;
    text += ", stops=" + float_fields::listText(stops);
    text += ", angle=" + core::text::floatToText(angle);
    text += ", border=";
    core::TextForm::append(text, border);
    text += ", textGradient=";
    core::TextForm::append(text, textGradient);
    text += ", textShadow=";
    core::TextForm::append(text, textShadow);
    text += ')';
    return text;
}

PackLook decodePackLook(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "PackLook");
    PackLook look;
    // Without colors the look is refused; the fields below fall back to the same defaults as the
    // struct's initialisers.
    look.colors = reader.requiredList("colors", core::json::read<std::string>);
    look.textColor = reader.optional<std::string>("textColor", std::string(PackLook::kDefaultTextColor));
    look.stops = reader.optionalList("stops", core::json::read<float>);
    look.angle = reader.optional<float>("angle", PackGradient::kDefaultAngle);
    // An absent border stays an empty optional, which differs from a gradient with default fields:
    // that one would still need colors.
    look.border = reader.nullable("border", decodePackGradient);
    look.textGradient = reader.nullable("textGradient", decodePackGradient);
    look.textShadow = reader.optional<bool>("textShadow", false);
    return look;
}

void encodePackLook(core::json::ObjectWriter& writer, const PackLook& look)
{
    writer.list("colors", look.colors);
    writer.fieldUnlessDefault("textColor", look.textColor, PackLook::kDefaultTextColor);
    if (writer.shouldWrite(look.stops.empty(), true)) {
        writer.list("stops", look.stops);
    }
    // The look shares PackGradient's default angle, so fill() of a look read without an angle has
    // 90, just like a gradient read without one.
    if (writer.shouldWrite(float_fields::same(look.angle, PackGradient::kDefaultAngle), true)) {
        writer.field("angle", look.angle);
    }
    writer.record("border", look.border, encodePackGradient);
    writer.record("textGradient", look.textGradient, encodePackGradient);
    writer.fieldUnlessDefault("textShadow", look.textShadow, false);
}

} // namespace djmax
