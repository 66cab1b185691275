#include "ui/room/FailureTexts.h"

namespace ui::room {

std::string FailureTexts::textFor(std::exception_ptr failure, const core::Scope::FailureHandler& report) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        if (known) {
            if (std::optional<std::string> text = known(thrown)) {
                return *text;
            }
        }
    } catch (...) {
        // Not even an exception type: unexpected, like any failure the area does not know.
    }
    if (report) {
        report(failure);
    }
    return general;
}

} // namespace ui::room
