#include "core/UpdatePhase.h"

namespace core {

std::string_view updatePhaseName(UpdatePhase phase) noexcept
{
    switch (phase) {
    case UpdatePhase::IDLE:
        return "IDLE";
    case UpdatePhase::CHECKING:
        return "CHECKING";
    case UpdatePhase::LATEST:
        return "LATEST";
    case UpdatePhase::AVAILABLE:
        return "AVAILABLE";
    case UpdatePhase::DOWNLOADING:
        return "DOWNLOADING";
    case UpdatePhase::VERIFYING:
        return "VERIFYING";
    case UpdatePhase::READY:
        return "READY";
    }
    return "IDLE";
}

} // namespace core
