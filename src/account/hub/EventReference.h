#pragma once

#include "account/events/EventReference.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace djmax {
struct Snapshot;
template <class T> class Shared;
} // namespace djmax

namespace account::hub {

using EventReference = account::events::EventReference;

/// One reference per key mode of `snapshots`, each from that snapshot's board; `demo` marks them
/// all. A pure computation over immutable records, for a background thread.
[[nodiscard]] std::map<std::int32_t, EventReference> eventReferences(
    const std::map<std::int32_t, djmax::Shared<djmax::Snapshot>>& snapshots, bool demo);

} // namespace account::hub
