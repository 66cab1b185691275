/*
 * Decides whether decoded resource data may be used. checkResourceData tests the map sizes, then
 * applies the pack, supplement and jacket rules entry by entry and throws at the first failure,
 * while isCompatible judges the manifest separately. Supplement and jacket keys share the
 * isSongNumberKey test. The single-entry rules answer with a bool and keep no state, so they can
 * be called in any order.
 */
#include "djmax/data/ResourceRules.h"

#include "djmax/data/PackLookRules.h"
#include "djmax/data/ResourceData.h"
#include "djmax/data/ResourceManifest.h"

#include "core/Failure.h"
#include "core/UriParser.h"
#include "core/text/LocalDate.h"
#include "core/text/Regex.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <array>
#include <limits>

namespace djmax {
namespace {

constexpr std::int32_t kMaxNoteCount = 100000;
constexpr std::size_t kMaxNameUnits = 500;
constexpr std::array<std::string_view, 4> kNoteModes { "4", "5", "6", "8" };

bool isNoteMode(std::string_view key)
{
    for (const std::string_view mode : kNoteModes) {
        if (mode == key) {
            return true;
        }
    }
    return false;
}

bool isValidName(const std::optional<std::string>& name)
{
    // An absent name passes, but one that is present and blank fails. Length counts UTF-16 units,
    // so a character outside the Basic Multilingual Plane costs two and 250 of them fill the cap.
    return !name || (!core::text::isBlank(*name) && core::text::utf16Length(*name) <= kMaxNameUnits);
}

} // namespace

bool isSongNumberKey(std::string_view key)
{
    bool negative = false;
    if (!key.empty() && (key.front() == '+' || key.front() == '-')) {
        negative = key.front() == '-';
        key.remove_prefix(1);
    }
    // Catches an empty key as well as a lone "+" or "-", whose sign has just been removed.
    if (key.empty()) {
        return false;
    }
    // Accumulate as a negative number so that the 32-bit minimum is reachable, as a decimal
    // parser of signed integers does.
    std::int64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 - (c - '0');
        // Tested after every digit so that the 64-bit value cannot overflow: it is at least
        // -2147483648 before a step, hence at least -21474836489 after it.
        if (value < std::numeric_limits<std::int32_t>::min()) {
            return false;
        }
    }
    // "2147483648" leaves the loop as -2147483648, which the minimum test lets through, and is
    // stopped here.
    if (!negative && -value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    // A minus sign is accepted on zero alone: "-0" and "-00" pass.
    return !negative || value == 0;
}

bool isValidSupplement(std::string_view key, const Supplement& supplement)
{
    if (!isSongNumberKey(key) || supplement.sourceId < 1 || core::text::isBlank(supplement.source)) {
        return false;
    }
    // A supplement without any note lists passes; a mode that is listed has to bring all four
    // counts.
    for (const auto& [mode, counts] : supplement.notes) {
        if (!isNoteMode(mode) || counts.size() != 4) {
            return false;
        }
        for (const std::int32_t count : counts) {
            if (count < 0 || count > kMaxNoteCount) {
                return false;
            }
        }
    }
    if (supplement.steamAddedOn && !core::text::parseIsoDate(*supplement.steamAddedOn)) {
        return false;
    }
    return isValidName(supplement.koreanName) && isValidName(supplement.englishName)
        && isValidName(supplement.catalogName);
}

bool isValidJacket(std::string_view key, std::string_view address)
{
    if (!isSongNumberKey(key)) {
        return false;
    }
    const std::optional<core::UriParts> parts = core::parseUri(address);
    // The order matters: the parsed parts and the host are both optional and are tested before
    // they are dereferenced.
    return parts && parts->scheme == "https" && parts->host && !core::text::isBlank(*parts->host) && !parts->userInfo;
}

bool isCompatible(const ResourceManifest& manifest, std::int32_t appVersionCode)
{
    // The minimum is inclusive: with minAppVersionCode 40, app version 40 is accepted and 39 is
    // refused.
    return manifest.schemaVersion == 1 && manifest.minAppVersionCode <= appVersionCode;
}

void checkResourceData(const ResourceData& data)
{
    core::require(data.packs.size() <= MAX_PACKS);
    core::require(data.supplements.size() <= MAX_SUPPLEMENTS);
    core::require(data.jackets.size() <= MAX_JACKETS);

    // Both patterns are built once and handed to each pack check, instead of being built again for
    // up to 200 packs.
    const core::text::Regex colorText(COLOR_TEXT_PATTERN);
    const core::text::Regex packId(PACK_ID_PATTERN);
    for (const auto& [id, look] : data.packs) {
        core::require(isValidPackEntry(colorText, packId, id, look));
    }
    for (const auto& [key, supplement] : data.supplements) {
        core::require(isValidSupplement(key, supplement));
    }
    for (const auto& [key, address] : data.jackets) {
        core::require(isValidJacket(key, address));
    }
}

} // namespace djmax
