#include "ui/web/PageSchemes.h"

#include <algorithm>

namespace ui::web {

const std::vector<PageScheme>& pageSchemes()
{
    using enum PageScheme::Syntax;
    static const std::vector<PageScheme> schemes {
        // The osu!mania analysis page: a secure origin of its own, so that module scripts and XHR
        // work between the page's files.
        { "qzosu", Host, PageScheme::Secure | PageScheme::CorsEnabled },
        // The beatmap preview page: the same, so that it reads its set and skin by XHR.
        { "qzpreview", Host, PageScheme::Secure | PageScheme::CorsEnabled },
        // The community site's sign-in callback: never served, only seen (and refused) by the
        // community view's navigation rule, which takes the challenge from it.
        { "tarnwick-community", Host, 0 },
    };
    return schemes;
}

const PageScheme* findPageScheme(std::string_view name)
{
    const std::vector<PageScheme>& schemes = pageSchemes();
    const auto found = std::find_if(
        schemes.begin(), schemes.end(), [name](const PageScheme& scheme) { return scheme.name == name; });
    return found == schemes.end() ? nullptr : &*found;
}

} // namespace ui::web
