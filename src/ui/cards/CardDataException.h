#pragma once

#include "core/Failure.h"

namespace cards {

/// A card that cannot be drawn for a reason the user can act on; its text is shown as it is.
class CardDataException : public core::Failure {
public:
    using core::Failure::Failure;
};

} // namespace cards
