#include "djmax/ui/library/LibraryContents.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/ui/library/LevelGroup.h"

namespace djmax::ui {

namespace {

bool sameSongs(const std::vector<const Song*>& a, const std::vector<const Song*>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(*a[i] == *b[i])) {
            return false;
        }
    }
    return true;
}

std::int32_t songsHash(const std::vector<const Song*>& songs)
{
    core::HashCode hash;
    for (const Song* song : songs) {
        hash.add(song->hashCode());
    }
    return hash.value();
}

void appendSongs(std::string& text, const std::vector<const Song*>& songs)
{
    text += '[';
    for (std::size_t i = 0; i < songs.size(); ++i) {
        text += i == 0 ? "" : ", ";
        text += songs[i]->toString();
    }
    text += ']';
}

} // namespace

const std::vector<const Song*>& LibraryContents::group(const std::string& code) const
{
    static const std::vector<const Song*> none;
    const auto* songs = groups.find(code);
    return songs != nullptr ? *songs : none;
}

bool LibraryContents::operator==(const LibraryContents& other) const
{
    if (!sameSongs(matching, other.matching) || packOrder != other.packOrder || groups.size() != other.groups.size()) {
        return false;
    }
    for (const auto& [code, songs] : groups) {
        const auto* theirs = other.groups.find(code);
        if (theirs == nullptr || !sameSongs(songs, *theirs)) {
            return false;
        }
    }
    return true;
}

std::int32_t LibraryContents::hashCode() const
{
    std::int32_t groupsHash = 0;
    for (const auto& [code, songs] : groups) {
        // Order-free, like the map's equality.
        groupsHash += core::HashCode().add(code).add(songsHash(songs)).value();
    }
    return core::HashCode().add(songsHash(matching)).add(groupsHash).add(packOrder).value();
}

std::string LibraryContents::toString() const
{
    std::string text = "LibraryContents(matching=";
    appendSongs(text, matching);
    text += ", ordered=";
    appendSongs(text, matching);
    text += ", groups={";
    bool first = true;
    for (const auto& [code, songs] : groups) {
        text += first ? "" : ", ";
        first = false;
        text += code + "=";
        appendSongs(text, songs);
    }
    text += "}, packOrder=";
    core::TextForm::append(text, packOrder);
    return text + ")";
}

bool LibraryChart::operator==(const LibraryChart& other) const
{
    const bool sameSong = song == other.song || (song != nullptr && other.song != nullptr && *song == *other.song);
    return sameSong && pattern == other.pattern;
}

std::int32_t LibraryChart::hashCode() const
{
    return core::HashCode().add(song != nullptr ? song->hashCode() : 0).add(pattern).value();
}

std::string LibraryChart::toString() const
{
    return "LibraryChart(song=" + (song != nullptr ? song->toString() : std::string("null"))
        + ", pattern=" + pattern.toString() + ")";
}

std::int32_t LevelGroup::hashCode() const
{
    return core::HashCode().add(floor).add(name).add(charts).value();
}

std::string LevelGroup::toString() const
{
    return core::TextForm("LevelGroup").field("floor", floor).field("name", name).field("charts", charts).str();
}

} // namespace djmax::ui
