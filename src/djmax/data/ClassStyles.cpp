/*
 * Builds the lookup from class family to colour text out of a JSON document. Malformed content
 * only shrinks the result, so load() fails just when the resource cannot be read.
 */
#include "djmax/data/ClassStyles.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "djmax/data/BundledText.h"

namespace djmax {

ClassStyles ClassStyles::parse(std::string_view json)
{
    ClassStyles styles;
    core::json::Value document;
    try {
        document = core::json::parse(json);
    } catch (const core::json::JsonError&) {
        return styles;
    }
    // The pointer refers into `document`, which therefore has to stay alive until the loop ends.
    const core::json::Value* entries = document.isObject() ? document.find("styles") : nullptr;
    if (entries == nullptr || !entries->isObject()) {
        return styles;
    }
    for (const core::json::Member& entry : entries->members()) {
        const core::json::Value* color = entry.value.isObject() ? entry.value.find("color") : nullptr;
        if (color == nullptr) {
            continue;
        }
        // Null, arrays and objects have no text, so the family counts as having no colour.
        const std::optional<std::string_view> text = core::json::primitiveContent(*color);
        if (text) {
            // Copies the text, since the view must not outlive `document`. A family met again
            // replaces its earlier colour.
            styles.colors_.insertOrAssign(std::string(entry.key), std::string(*text));
        }
    }
    return styles;
}

ClassStyles ClassStyles::load(const ResourceRoot& root)
{
    return parse(bundledText(root, "classes.json"));
}

} // namespace djmax
