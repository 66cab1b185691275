#include "djmax/ui/library/LibraryFilter.h"

#include "core/Failure.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <algorithm>
#include <cmath>

namespace djmax::ui {

namespace {

// Sets kept as lists in the order codes were added; a repeat keeps the first place.
std::vector<std::string> firstOccurrences(std::vector<std::string> codes)
{
    std::vector<std::string> kept;
    kept.reserve(codes.size());
    for (std::string& code : codes) {
        if (std::find(kept.begin(), kept.end(), code) == kept.end()) {
            kept.push_back(std::move(code));
        }
    }
    return kept;
}

bool validRange(const std::optional<double>& low, const std::optional<double>& high)
{
    if (low.has_value() != high.has_value()) {
        return false;
    }
    if (!low) {
        return true;
    }
    return std::isfinite(*low) && std::isfinite(*high) && *low >= 0.0 && *low <= 100.0 && *low <= *high
        && *high <= 100.0;
}

} // namespace

LibraryFilter::LibraryFilter(std::vector<std::string> packs, std::vector<std::string> difficulties, bool favoritesOnly,
    std::string achievement, std::optional<double> rateMin, std::optional<double> rateMax)
    : packs_(firstOccurrences(std::move(packs)))
    , difficulties_(firstOccurrences(std::move(difficulties)))
    , favoritesOnly_(favoritesOnly)
    , achievement_(std::move(achievement))
    , rateMin_(rateMin)
    , rateMax_(rateMax)
{
    core::require(validRange(rateMin_, rateMax_));
}

LibraryFilter LibraryFilter::withPacks(std::vector<std::string> packs) const
{
    return LibraryFilter(std::move(packs), difficulties_, favoritesOnly_, achievement_, rateMin_, rateMax_);
}

LibraryFilter LibraryFilter::withDifficulties(std::vector<std::string> difficulties) const
{
    return LibraryFilter(packs_, std::move(difficulties), favoritesOnly_, achievement_, rateMin_, rateMax_);
}

LibraryFilter LibraryFilter::withFavoritesOnly(bool favoritesOnly) const
{
    return LibraryFilter(packs_, difficulties_, favoritesOnly, achievement_, rateMin_, rateMax_);
}

LibraryFilter LibraryFilter::withAchievement(std::string achievement) const
{
    return LibraryFilter(packs_, difficulties_, favoritesOnly_, std::move(achievement), rateMin_, rateMax_);
}

LibraryFilter LibraryFilter::withRange(std::optional<double> rateMin, std::optional<double> rateMax) const
{
    return LibraryFilter(packs_, difficulties_, favoritesOnly_, achievement_, rateMin, rateMax);
}

std::int32_t LibraryFilter::activeCount() const
{
    return static_cast<std::int32_t>(packs_.size() + difficulties_.size()) + (favoritesOnly_ ? 1 : 0)
        + (achievement_.empty() ? 0 : 1) + (rateMin_ ? 1 : 0);
}

bool LibraryFilter::admits(double score, bool maxCombo) const
{
    // A perfect play is not counted as a max combo: the two choices never overlap.
    if (achievement_ == "mc" && !(maxCombo && score != 100.0)) {
        return false;
    }
    if (achievement_ == "pp" && score != 100.0) {
        return false;
    }
    return !rateMin_ || (*rateMin_ <= score && score <= *rateMax_);
}

bool LibraryFilter::operator==(const LibraryFilter& other) const
{
    return packs_ == other.packs_ && difficulties_ == other.difficulties_ && favoritesOnly_ == other.favoritesOnly_
        && achievement_ == other.achievement_ && core::sameValue(rateMin_, other.rateMin_)
        && core::sameValue(rateMax_, other.rateMax_);
}

std::int32_t LibraryFilter::hashCode() const
{
    return core::HashCode()
        .add(packs_)
        .add(difficulties_)
        .add(favoritesOnly_)
        .add(achievement_)
        .add(rateMin_)
        .add(rateMax_)
        .value();
}

std::string LibraryFilter::toString() const
{
    return core::TextForm("LibraryFilter")
        .field("packs", packs_)
        .field("difficulties", difficulties_)
        .field("favoritesOnly", favoritesOnly_)
        .field("achievement", achievement_)
        .field("rateMin", rateMin_)
        .field("rateMax", rateMax_)
        .str();
}

LibraryFilter decodeLibraryFilter(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "LibraryFilter");
    return LibraryFilter(reader.optionalList("packs", core::json::read<std::string>),
        reader.optionalList("difficulties", core::json::read<std::string>),
        reader.optional<bool>("favoritesOnly", false), reader.optional<std::string>("achievement", {}),
        reader.nullable<double>("rateMin"), reader.nullable<double>("rateMax"));
}

void encodeLibraryFilter(core::json::ObjectWriter& writer, const LibraryFilter& filter)
{
    if (writer.shouldWrite(filter.packs().empty(), true)) {
        writer.list("packs", filter.packs());
    }
    if (writer.shouldWrite(filter.difficulties().empty(), true)) {
        writer.list("difficulties", filter.difficulties());
    }
    writer.fieldUnlessDefault("favoritesOnly", filter.favoritesOnly(), false);
    writer.fieldUnlessDefault("achievement", filter.achievement(), std::string());
    writer.field("rateMin", filter.rateMin());
    writer.field("rateMax", filter.rateMax());
}

} // namespace djmax::ui
