#include "djmax/domain/PlayerRadar.h"

#include "core/Failure.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/TextForm.h"
#include "djmax/domain/TheoreticalDjPower.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace djmax {

namespace {

constexpr std::size_t kBasicLimit = 70;
constexpr std::size_t kNewLimit = 30;

/// One chart's part in the radar: its song, part, DJ POWER and feature values.
struct RadarContribution {
    std::int32_t title;
    bool isNew;
    double djpower;
    const OrderedMap<std::string, std::int32_t>* values;
};

/// Contributions with their songs numbered densely, so grouping by song needs no hashing per axis.
class ContributionSet {
public:
    void add(const RadarContribution& contribution)
    {
        const auto [slot, inserted] = slots_.try_emplace(contribution.title, slots_.size());
        contributions_.push_back(contribution);
        slotOf_.push_back(slot->second);
    }

    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(contributions_.size()); }

    /// The axis sum over the best 70 BASIC and 30 NEW song values, and how many values it holds.
    [[nodiscard]] std::pair<double, std::int32_t> measure(std::string_view axis) const
    {
        double sum = 0.0;
        std::int32_t count = 0;
        for (const auto& [isNew, limit] : {std::pair(false, kBasicLimit), std::pair(true, kNewLimit)}) {
            std::vector<double> best(slots_.size(), 0.0);
            for (std::size_t i = 0; i < contributions_.size(); ++i) {
                const RadarContribution& contribution = contributions_[i];
                if (contribution.isNew != isNew) {
                    continue;
                }
                const std::int32_t* strength = contribution.values->find(axis);
                const double product = contribution.djpower * (strength != nullptr ? *strength : 0) / 3.0;
                best[slotOf_[i]] = std::max(best[slotOf_[i]], product);
            }
            std::erase_if(best, [](double value) { return !(value > 0.0); });
            std::sort(best.begin(), best.end(), std::greater<>());
            const std::size_t kept = std::min(limit, best.size());
            for (std::size_t i = 0; i < kept; ++i) {
                sum += best[i];
            }
            count += static_cast<std::int32_t>(kept);
        }
        return {sum, count};
    }

private:
    std::unordered_map<std::int32_t, std::size_t> slots_;
    std::vector<RadarContribution> contributions_;
    std::vector<std::size_t> slotOf_;
};

} // namespace

PlayerRadar playerRadar(const Catalog& catalog, const RadarData& radar, std::span<const Record> records,
    std::int32_t mode)
{
    const std::span<const std::string_view> axes = radarAxes(mode);
    core::require(!axes.empty());

    std::unordered_map<std::int32_t, const Song*> songs;
    for (const Song& song : catalog.songs) {
        songs.insert_or_assign(song.title, &song);
    }

    ContributionSet player;
    for (const Record& record : records) {
        const auto found = songs.find(record.title);
        if (found == songs.end()) {
            continue;
        }
        const RadarChart* chart = radar.chart(*found->second, mode, record.pattern);
        if (chart == nullptr || chart->values.empty() || !record.djpower || !std::isfinite(*record.djpower)
            || *record.djpower < 0.0) {
            continue;
        }
        player.add({found->second->title, record.newTab.value_or(found->second->newTab), *record.djpower, &chart->values});
    }

    ContributionSet maximum;
    for (const Song& song : catalog.songs) {
        for (const std::string_view difficulty : PATTERNS) {
            const Pattern* own = song.chart(mode, difficulty);
            const RadarChart* chart = own == nullptr ? nullptr : radar.chart(song, mode, difficulty);
            if (chart == nullptr || chart->values.empty() || own->level < 1 || own->level > 15) {
                continue;
            }
            maximum.add({song.title, song.newTab, theoreticalDjPower(own->level, difficulty), &chart->values});
        }
    }

    PlayerRadar result{mode, {}, player.size(), maximum.size()};
    result.axes.reserve(axes.size());
    for (const std::string_view axis : axes) {
        const auto [value, used] = player.measure(axis);
        result.axes.push_back({std::string(axis), value, maximum.measure(axis).first, used});
    }
    return result;
}

std::int32_t PlayerRadar::hashCode() const
{
    return HashCode().add(mode).add(axes).add(charts).add(available).value();
}

std::string PlayerRadar::toString() const
{
    return TextForm("PlayerRadar").field("mode", mode).field("axes", axes).field("charts", charts).field("available", available).str();
}

} // namespace djmax
