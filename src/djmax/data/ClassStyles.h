#pragma once

#include "core/record/OrderedMap.h"

#include <string>
#include <string_view>

namespace djmax {

class ResourceRoot;

/// The colour texts of the DJ CLASS families, from the shipped "classes.json": its "styles"
/// object maps a family (as parseClassRank names it) to an object whose "color" is a
/// primitive. The texts are kept as written; callers parse them as colours.
class ClassStyles {
public:
    ClassStyles() = default;

    /// Reads the document leniently: a text that is not JSON, a top level or "styles" that is
    /// not an object gives no styles, and an entry that is not an object or whose "color" is
    /// missing or not a primitive is left out, as if the family had none.
    [[nodiscard]] static ClassStyles parse(std::string_view json);
    /// parse() of the shipped "classes.json". Throws core::IoError when it cannot be read.
    [[nodiscard]] static ClassStyles load(const ResourceRoot& root);

    /// The colour text of `family`, or null when it has none.
    [[nodiscard]] const std::string* colorOf(std::string_view family) const { return colors_.find(family); }
    [[nodiscard]] std::size_t size() const { return colors_.size(); }

private:
    core::OrderedMap<std::string, std::string> colors_;
};

} // namespace djmax
