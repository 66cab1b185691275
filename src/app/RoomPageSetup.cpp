#include "app/RoomPageSetup.h"

#include "djmax/ui/root/RoomPages.h"

namespace app {

std::shared_ptr<const djmax::ui::RoomPages> roomPages()
{
    auto pages = std::make_shared<djmax::ui::RoomPages>();
    // Screen modules add their tab and route pages here, one line each.
    return pages;
}

} // namespace app
