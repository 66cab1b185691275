#pragma once

#include <cstddef>
#include <span>

namespace core::json {

struct Member;

/// Applies the rule for a key that appears more than once in an object: its member keeps the
/// position of the first occurrence and takes the value of the last. The kept members move to the
/// front in order; returns how many there are. Takes time linear in the members' size whatever
/// their keys (see core::seededHash).
[[nodiscard]] std::size_t keepLastOfRepeatedKeys(std::span<Member> members);

} // namespace core::json
