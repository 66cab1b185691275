/*
 * Keeps typed values under their keys, repairing ill-formed text on the way in, and compares two
 * maps closely enough for PreferenceFileStore::edit to decide whether a write is needed.
 */
#include "djmax/data/PreferenceMap.h"

#include "core/record/DoubleBits.h"

#include "core/text/Utf8.h"

#include <bit>

namespace djmax {

namespace {

std::string wellFormed(std::string_view text)
{
    return core::text::isValidUtf8(text) ? std::string(text) : core::text::toValidUtf8(text);
}

bool sameEntry(const PreferenceValue& a, const PreferenceValue& b)
{
    // Kinds are compared first: an int32 1 and an int64 1 differ, and the std::get calls below
    // rely on both sides holding the same kind.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        // With plain ==, a stored NaN would differ from itself and make an unchanged map look
        // changed, while 0.0 and -0.0 would look the same.
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    if (const double* x = std::get_if<double>(&a)) {
        return core::sameValue(*x, std::get<double>(b));
    }
    return a == b;
}

} // namespace

void PreferenceMap::set(std::string_view key, PreferenceValue value)
{
    if (std::string* text = std::get_if<std::string>(&value)) {
        *text = wellFormed(*text);
    } else if (const PreferenceTextSet* texts = std::get_if<PreferenceTextSet>(&value)) {
        PreferenceTextSet clean;
        // Members that become equal once repaired collapse into one.
        for (const std::string& member : *texts) {
            clean.insert(wellFormed(member));
        }
        value = std::move(clean);
    }
    entries_.insert_or_assign(wellFormed(key), std::move(value));
}

bool PreferenceMap::remove(std::string_view key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    return true;
}

bool PreferenceMap::operator==(const PreferenceMap& other) const
{
    if (entries_.size() != other.entries_.size()) {
        return false;
    }
    // Both maps are in key order, so equal maps match pairwise; the size check above keeps `b`
    // from running past its end.
    auto b = other.entries_.begin();
    for (auto a = entries_.begin(); a != entries_.end(); ++a, ++b) {
        if (a->first != b->first || !sameEntry(a->second, b->second)) {
            return false;
        }
    }
    return true;
}

} // namespace djmax
