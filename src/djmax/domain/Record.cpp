/*
 * Builds a record's chart key, reads its update time and compares, hashes and prints it. Other
 * code here finds repeated records by chart key and then uses the equality to tell exact
 * duplicates from conflicts.
 */
#include "djmax/domain/Record.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "core/text/IsoInstant.h"

#include <charconv>

namespace djmax {

std::string Record::key() const
{
    // Delegating to appendKey keeps the two ways of building a key identical.
    std::string key;
    appendKey(key);
    return key;
}

void Record::appendKey(std::string& out) const
{
    // An int32 needs at most 11 characters with its sign, so the conversion always fits.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, title).ptr;
    // Makes room for the whole key at once: for 123 and "MX" that is 3 + 1 + 2 = 6 characters
    // beyond what `out` already holds.
    out.reserve(out.size() + static_cast<std::size_t>(end - digits) + 1 + pattern.size());
    out.append(digits, static_cast<std::size_t>(end - digits));
    out += ':';
    out += pattern;
}

std::optional<std::int64_t> Record::updatedMillis() const
{
    if (!updatedAt) {
        return std::nullopt;
    }
    const std::optional<core::text::IsoInstant> instant = core::text::parseIsoInstant(*updatedAt);
    // Text that does not parse gives the same empty result as no text.
    return instant ? std::optional(instant->epochMillis()) : std::nullopt;
}

bool Record::operator==(const Record& other) const
{
    // `updatedAt` is compared as text, so two spellings of the same instant make records differ.
    return title == other.title && pattern == other.pattern && level == other.level
        && core::sameValue(score, other.score) && maxCombo == other.maxCombo && core::sameValue(djpower, other.djpower)
        && core::sameValue(maxDjpower, other.maxDjpower) && newTab == other.newTab && floor == other.floor
        && floorName == other.floorName && core::sameValue(rating, other.rating) && updatedAt == other.updatedAt;
}

std::int32_t Record::hashCode() const
{
    return core::HashCode()
        .add(title)
        .add(pattern)
        .add(level)
        .add(score)
        .add(maxCombo)
        .add(djpower)
        .add(maxDjpower)
        .add(newTab)
        .add(floor)
        .add(floorName)
        .add(rating)
        .add(updatedAt)
        .value();
}

std::string Record::toString() const
{
    return core::TextForm("Record")
        .field("title", title)
        .field("pattern", pattern)
        .field("level", level)
        .field("score", score)
        .field("maxCombo", maxCombo)
        .field("djpower", djpower)
        .field("maxDjpower", maxDjpower)
        .field("newTab", newTab)
        .field("floor", floor)
        .field("floorName", floorName)
        .field("rating", rating)
        .field("updatedAt", updatedAt)
        .str();
}

} // namespace djmax
