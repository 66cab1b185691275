/*
 * Gives back events a text form and a hash that draws on all four fields.
 */
#include "ui/motion/RoomBackEvent.h"

#include "core/text/DoubleText.h"

#include <bit>

namespace motion {

std::string RoomBackEvent::toString() const
{
    return "RoomBackEvent(progress=" + core::text::floatToText(progress) + ", y=" + core::text::floatToText(y)
        + ", edge=" + std::to_string(edge) + ", at=" + std::to_string(at) + ")";
}

} // namespace motion

std::size_t std::hash<motion::RoomBackEvent>::operator()(const motion::RoomBackEvent& event) const noexcept
{
    // Multiplying by 31 between fields makes their order count, so swapping progress and y
    // generally changes the hash. Overflow wraps, as the arithmetic is unsigned.
    std::size_t combined = std::bit_cast<std::uint32_t>(event.progress);
    combined = combined * 31 + std::bit_cast<std::uint32_t>(event.y);
    combined = combined * 31 + static_cast<std::size_t>(event.edge);
    return combined * 31 + static_cast<std::size_t>(event.at);
}
