#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax::ui {

/// The title of a page's header: by route, and on "home" by the section (the tab) and, on the
/// scores tab, by the scores sub-page. `helpTitle` is the title of the help topic on screen.
[[nodiscard]] std::string pageTitle(std::string_view route, std::int32_t section, std::string_view scoreTab,
    std::string_view helpTitle);

/// Whether the header carries a back button: every page but "home", and the library while a
/// place in it is saved to return to.
[[nodiscard]] bool headerHasBack(std::string_view route, std::int32_t section, bool libraryReturnSaved);

} // namespace djmax::ui
