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
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace djmax {

namespace {

constexpr std::size_t kBasicLimit = 70;
constexpr std::size_t kNewLimit = 30;

constexpr std::size_t kMostAxes = 9;
static_assert(std::ranges::all_of(RADAR_AXES, [](const auto& entry) { return entry.second.size() <= kMostAxes; }));

/// One chart's feature strengths, per axis of the key mode (0 for an axis the chart does not list).
using Strengths = std::array<std::int32_t, kMostAxes>;

/// Reads a chart's strengths in one pass over its entries. Most feature keys are six-byte Korean
/// words, so a key is matched on its length and first bytes before it is compared whole.
class AxisMatcher {
public:
    explicit AxisMatcher(std::span<const std::string_view> axes)
        : axes_(axes)
    {
        for (std::size_t a = 0; a < axes.size(); ++a) {
            prints_[a] = print(axes[a]);
        }
    }

    [[nodiscard]] Strengths strengths(const core::OrderedMap<std::string, std::int32_t>& values) const
    {
        Strengths result {};
        for (const auto& [key, value] : values) {
            const std::uint64_t keyPrint = print(key);
            for (std::size_t a = 0; a < axes_.size(); ++a) {
                if (prints_[a] == keyPrint && axes_[a] == key) {
                    result[a] = value;
                    break;
                }
            }
        }
        return result;
    }

private:
    /// The length with the first and last four bytes; texts shorter than four bytes by their bytes.
    [[nodiscard]] static std::uint64_t print(std::string_view text)
    {
        std::uint64_t result = text.size();
        if (text.size() < 4) {
            for (const char c : text) {
                result = result << 8 | static_cast<unsigned char>(c);
            }
            return result;
        }
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, text.data(), sizeof head);
        std::memcpy(&tail, text.data() + text.size() - sizeof tail, sizeof tail);
        return (std::uint64_t { head } << 32 | tail) ^ result;
    }

    std::span<const std::string_view> axes_;
    std::array<std::uint64_t, kMostAxes> prints_ {};
};

/// The catalog's song titles numbered densely; a title the catalog repeats means its last song.
class SongSlots {
public:
    explicit SongSlots(const std::vector<Song>& songs)
    {
        titles_.reserve(songs.size());
        for (std::size_t i = 0; i < songs.size(); ++i) {
            titles_.emplace_back(songs[i].title, i);
        }
        std::ranges::sort(titles_);
        // Equal titles sit in catalog order: keep the last song of each.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < titles_.size(); ++i) {
            if (kept > 0 && titles_[kept - 1].first == titles_[i].first) {
                titles_[kept - 1] = titles_[i];
            } else {
                titles_[kept++] = titles_[i];
            }
        }
        titles_.resize(kept);
    }

    [[nodiscard]] std::size_t size() const { return titles_.size(); }

    /// The slot of `title` and the index of its song, or nothing.
    [[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> find(std::int32_t title) const
    {
        const auto found = std::ranges::lower_bound(titles_, title, {}, &std::pair<std::int32_t, std::size_t>::first);
        if (found == titles_.end() || found->first != title) {
            return std::nullopt;
        }
        return std::pair(static_cast<std::size_t>(found - titles_.begin()), found->second);
    }

private:
    std::vector<std::pair<std::int32_t, std::size_t>> titles_;
};

/// Per axis and part (BASIC or NEW), the best value of each song slot, in one flat block.
class SongBests {
public:
    SongBests(std::size_t slots, std::size_t axes)
        : axes_(axes)
        , slots_(slots)
        , values_(slots * 2 * axes, 0.0)
    {
    }

    void add(std::size_t slot, bool isNew, double djpower, const Strengths& strengths)
    {
        for (std::size_t a = 0; a < axes_; ++a) {
            double& best = values_[((a * 2) + (isNew ? 1 : 0)) * slots_ + slot];
            best = std::max(best, djpower * strengths[a] / 3.0);
        }
    }

    /// The sum over the best 70 BASIC and then the best 30 NEW song values of axis `a`, each part
    /// from its highest value down, and how many values it holds. `scratch` is reused storage.
    [[nodiscard]] std::pair<double, std::int32_t> measure(std::size_t a, std::vector<double>& scratch) const
    {
        double sum = 0.0;
        std::int32_t count = 0;
        for (const auto& [part, limit] : { std::pair(0U, kBasicLimit), std::pair(1U, kNewLimit) }) {
            scratch.clear();
            const double* bests = &values_[(a * 2 + part) * slots_];
            for (std::size_t slot = 0; slot < slots_; ++slot) {
                const double value = bests[slot];
                if (value > 0.0) {
                    scratch.push_back(value);
                }
            }
            const std::size_t kept = std::min(limit, scratch.size());
            const auto top = scratch.begin() + static_cast<std::ptrdiff_t>(kept);
            if (kept < scratch.size()) {
                std::nth_element(scratch.begin(), top, scratch.end(), std::greater<>());
            }
            std::sort(scratch.begin(), top, std::greater<>());
            for (std::size_t i = 0; i < kept; ++i) {
                sum += scratch[i];
            }
            count += static_cast<std::int32_t>(kept);
        }
        return { sum, count };
    }

private:
    std::size_t axes_;
    std::size_t slots_;
    std::vector<double> values_;
};

bool usable(const std::optional<double>& djpower)
{
    return djpower && std::isfinite(*djpower) && *djpower >= 0.0;
}

} // namespace

PlayerRadar playerRadar(
    const Catalog& catalog, const RadarData& radar, std::span<const Record> records, std::int32_t mode)
{
    const std::span<const std::string_view> axes = radarAxes(mode);
    core::require(!axes.empty());
    const AxisMatcher matcher(axes);
    const SongSlots slots(catalog.songs);
    char modeKey[16];
    char* modeEnd = std::to_chars(modeKey, modeKey + 12, mode).ptr;
    *modeEnd++ = 'B';
    const std::string_view modeName(modeKey, static_cast<std::size_t>(modeEnd - modeKey));

    // Every featured chart of the mode is read once: its strengths serve both the maximum and the
    // player's records, which find them by song and difficulty.
    constexpr std::int32_t kNone = -1;
    std::vector<std::int32_t> chartOf(catalog.songs.size() * PATTERNS.size(), kNone);
    std::vector<Strengths> strengths;
    strengths.reserve(chartOf.size());
    SongBests maximum(slots.size(), axes.size());
    std::int32_t available = 0;
    for (std::size_t s = 0; s < catalog.songs.size(); ++s) {
        const Song& song = catalog.songs[s];
        const auto* charts = song.patterns.find(modeName);
        if (charts == nullptr) {
            continue;
        }
        const std::size_t slot = slots.find(song.title)->first;
        for (std::size_t d = 0; d < PATTERNS.size(); ++d) {
            const Pattern* own = charts->find(PATTERNS[d]);
            const RadarChart* chart = own == nullptr ? nullptr : radar.entry(song.title, mode, PATTERNS[d]);
            if (chart == nullptr || chart->level != own->level || chart->values.empty()) {
                continue;
            }
            chartOf[s * PATTERNS.size() + d] = static_cast<std::int32_t>(strengths.size());
            strengths.push_back(matcher.strengths(chart->values));
            if (own->level >= 1 && own->level <= 15) {
                maximum.add(slot, song.newTab, theoreticalDjPower(own->level, PATTERNS[d]), strengths.back());
                ++available;
            }
        }
    }

    // A chart the records list more than once is still one played chart.
    SongBests player(slots.size(), axes.size());
    std::int32_t charts = 0;
    std::vector<bool> played(strengths.size(), false);
    std::vector<std::pair<std::size_t, std::string_view>> oddPlayed;
    for (const Record& record : records) {
        const auto found = usable(record.djpower) ? slots.find(record.title) : std::nullopt;
        if (!found) {
            continue;
        }
        const Song& song = catalog.songs[found->second];
        const bool isNew = record.newTab.value_or(song.newTab);
        if (const auto d = patternIndex(record.pattern)) {
            const std::int32_t chart = chartOf[found->second * PATTERNS.size() + *d];
            if (chart != kNone) {
                const auto index = static_cast<std::size_t>(chart);
                player.add(found->first, isNew, *record.djpower, strengths[index]);
                charts += played[index] ? 0 : 1;
                played[index] = true;
            }
        } else if (const RadarChart* chart = radar.chart(song, mode, record.pattern);
                   chart != nullptr && !chart->values.empty()) {
            // A difficulty outside the four is found the slow way.
            player.add(found->first, isNew, *record.djpower, matcher.strengths(chart->values));
            const std::pair odd(found->first, std::string_view(record.pattern));
            if (std::ranges::find(oddPlayed, odd) == oddPlayed.end()) {
                oddPlayed.push_back(odd);
                ++charts;
            }
        }
    }

    PlayerRadar result { mode, {}, charts, available };
    result.axes.reserve(axes.size());
    std::vector<double> scratch;
    scratch.reserve(slots.size());
    for (std::size_t a = 0; a < axes.size(); ++a) {
        const auto [value, used] = player.measure(a, scratch);
        result.axes.push_back({ std::string(axes[a]), value, maximum.measure(a, scratch).first, used });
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
