#include "djmax/domain/PlayerRadar.h"

#include "core/Failure.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/TheoreticalDjPower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace djmax {

namespace {

constexpr std::size_t kBasicLimit = 70;
constexpr std::size_t kNewLimit = 30;

constexpr std::size_t kMostAxes = 9;
static_assert(std::ranges::all_of(RADAR_AXES, [](const auto& entry) { return entry.second.size() <= kMostAxes; }));

/// One chart's part in the radar: its song, part, DJ POWER and feature strengths, the latter
/// read once per axis of the key mode (0 for an axis the chart does not list).
struct RadarContribution {
    std::size_t song;
    bool isNew;
    double djpower;
    std::array<std::int32_t, kMostAxes> strengths;
};

/// Contributions with their songs numbered densely, so that grouping by song is an index.
class ContributionSet {
public:
    explicit ContributionSet(std::span<const std::string_view> axes)
        : axes_(axes)
    {
    }

    void add(std::int32_t title, bool isNew, double djpower, const core::OrderedMap<std::string, std::int32_t>& values)
    {
        const auto [slot, inserted] = songs_.try_emplace(title, songs_.size());
        RadarContribution contribution{slot->second, isNew, djpower, {}};
        for (std::size_t a = 0; a < axes_.size(); ++a) {
            const std::int32_t* strength = values.find(axes_[a]);
            contribution.strengths[a] = strength != nullptr ? *strength : 0;
        }
        contributions_.push_back(contribution);
    }

    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(contributions_.size()); }

    /// The sum over the best 70 BASIC and then the best 30 NEW song values of axis `a`, and
    /// how many values it holds.
    [[nodiscard]] std::pair<double, std::int32_t> measure(std::size_t a) const
    {
        double sum = 0.0;
        std::int32_t count = 0;
        std::vector<double> best;
        for (const auto& [isNew, limit] : {std::pair(false, kBasicLimit), std::pair(true, kNewLimit)}) {
            best.assign(songs_.size(), 0.0);
            for (const RadarContribution& contribution : contributions_) {
                if (contribution.isNew == isNew) {
                    const double product = contribution.djpower * contribution.strengths[a] / 3.0;
                    best[contribution.song] = std::max(best[contribution.song], product);
                }
            }
            std::erase_if(best, [](double value) { return !(value > 0.0); });
            const std::size_t kept = std::min(limit, best.size());
            std::partial_sort(
                best.begin(), best.begin() + static_cast<std::ptrdiff_t>(kept), best.end(), std::greater<>());
            for (std::size_t i = 0; i < kept; ++i) {
                sum += best[i];
            }
            count += static_cast<std::int32_t>(kept);
        }
        return {sum, count};
    }

private:
    std::span<const std::string_view> axes_;
    std::unordered_map<std::int32_t, std::size_t> songs_;
    std::vector<RadarContribution> contributions_;
};

} // namespace

PlayerRadar playerRadar(
    const Catalog& catalog, const RadarData& radar, std::span<const Record> records, std::int32_t mode)
{
    const std::span<const std::string_view> axes = radarAxes(mode);
    core::require(!axes.empty());

    std::unordered_map<std::int32_t, const Song*> songs;
    for (const Song& song : catalog.songs) {
        songs.insert_or_assign(song.title, &song);
    }

    ContributionSet player(axes);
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
        player.add(found->second->title, record.newTab.value_or(found->second->newTab), *record.djpower, chart->values);
    }

    ContributionSet maximum(axes);
    for (const Song& song : catalog.songs) {
        for (const std::string_view difficulty : PATTERNS) {
            const Pattern* own = song.chart(mode, difficulty);
            const RadarChart* chart = own == nullptr ? nullptr : radar.chart(song, mode, difficulty);
            if (chart == nullptr || chart->values.empty() || own->level < 1 || own->level > 15) {
                continue;
            }
            maximum.add(song.title, song.newTab, theoreticalDjPower(own->level, difficulty), chart->values);
        }
    }

    PlayerRadar result{mode, {}, player.size(), maximum.size()};
    result.axes.reserve(axes.size());
    for (std::size_t a = 0; a < axes.size(); ++a) {
        const auto [value, used] = player.measure(a);
        result.axes.push_back({std::string(axes[a]), value, maximum.measure(a).first, used});
    }
    return result;
}

std::int32_t PlayerRadar::hashCode() const
{
    return core::HashCode().add(mode).add(axes).add(charts).add(available).value();
}

std::string PlayerRadar::toString() const
{
    return core::TextForm("PlayerRadar")
        .field("mode", mode)
        .field("axes", axes)
        .field("charts", charts)
        .field("available", available)
        .str();
}

} // namespace djmax
