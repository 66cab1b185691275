#include "djmax/ui/root/NavigationSessions.h"

#include <algorithm>

namespace djmax::ui {

namespace {

bool blank(const std::string& key)
{
    return std::all_of(key.begin(), key.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

} // namespace

void NavigationSessions::save(const std::string& key, const RoomNavigation& navigation)
{
    if (blank(key)) {
        return;
    }
    key_ = key;
    saved_ = navigation;
}

std::optional<RoomNavigation> NavigationSessions::restore(const std::string& key) const
{
    if (blank(key) || key != key_) {
        return std::nullopt;
    }
    return saved_;
}

void NavigationSessions::saveLibrary(const std::string& key, const LibraryViewState& library)
{
    if (blank(key)) {
        return;
    }
    libraryKey_ = key;
    library_ = library;
}

std::optional<LibraryViewState> NavigationSessions::restoreLibrary(const std::string& key) const
{
    if (blank(key) || key != libraryKey_) {
        return std::nullopt;
    }
    return library_;
}

void NavigationSessions::saveGuideReplay(const std::string& key, bool replay)
{
    guideKey_ = key;
    guideReplay_ = replay;
}

bool NavigationSessions::guideReplay(const std::string& key) const
{
    return key == guideKey_ && guideReplay_;
}

} // namespace djmax::ui
