#include "core/json/RepeatedKeys.h"

#include "core/json/Value.h"
#include "core/record/SeededHash.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace core::json {

namespace {

// Up to this many members, comparing each key with the ones before it costs less than hashing.
constexpr std::size_t kCompareAll = 12;

std::size_t compact(std::span<Member> members, const std::vector<bool>& dropped)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!dropped[i]) {
            if (kept != i) {
                members[kept] = std::move(members[i]);
            }
            ++kept;
        }
    }
    return kept;
}

bool sameKey(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back() && a == b));
}

std::size_t withFewMembers(std::span<Member> members)
{
    std::vector<bool> dropped;
    for (std::size_t later = 1; later < members.size(); ++later) {
        const std::string_view key = members[later].key;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if ((dropped.empty() || !dropped[earlier]) && sameKey(members[earlier].key.view(), key)) {
                members[earlier].value = std::move(members[later].value);
                if (dropped.empty()) {
                    dropped.assign(members.size(), false);
                }
                dropped[later] = true;
                break;
            }
        }
    }
    return dropped.empty() ? members.size() : compact(members, dropped);
}

// Keys are found again through an open-addressing table of member positions; the keyed hash
// spreads them whatever they hold, so one pass over the members suffices.
std::size_t withManyMembers(std::span<Member> members)
{
    const std::size_t n = members.size();
    std::size_t capacity = 32;
    while (capacity < 2 * n) {
        capacity *= 2;
    }
    thread_local std::vector<std::uint32_t> slots;
    slots.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    std::vector<bool> dropped;
    for (std::size_t later = 0; later < n; ++later) {
        const std::string_view key = members[later].key;
        std::size_t slot = static_cast<std::size_t>(core::seededHash(key)) & mask;
        // Slots hold a position plus one; zero is an empty slot.
        for (; slots[slot] != 0; slot = (slot + 1) & mask) {
            Member& kept = members[slots[slot] - 1];
            if (kept.key.view() == key) {
                kept.value = std::move(members[later].value);
                if (dropped.empty()) {
                    dropped.assign(n, false);
                }
                dropped[later] = true;
                break;
            }
        }
        if (slots[slot] == 0) {
            slots[slot] = static_cast<std::uint32_t>(later + 1);
        }
    }
    if (capacity > (std::size_t { 1 } << 16)) {
        // One huge object does not pin its table for the life of the thread.
        std::vector<std::uint32_t>().swap(slots);
    }
    return dropped.empty() ? n : compact(members, dropped);
}

} // namespace

std::size_t keepLastOfRepeatedKeys(std::span<Member> members)
{
    return members.size() <= kCompareAll ? withFewMembers(members) : withManyMembers(members);
}

} // namespace core::json
