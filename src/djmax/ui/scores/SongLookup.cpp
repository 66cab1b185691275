#include "djmax/ui/scores/SongLookup.h"

#include "djmax/domain/Catalog.h"

namespace djmax::ui {

SongLookup::SongLookup(const Catalog* catalog)
    : catalog_(catalog)
{
    if (catalog == nullptr) {
        return;
    }
    songs_.reserve(catalog->songs.size());
    for (const Song& song : catalog->songs) {
        songs_.try_emplace(song.title, &song);
    }
}

const Song* SongLookup::find(std::int32_t title) const
{
    const auto found = songs_.find(title);
    return found == songs_.end() ? nullptr : found->second;
}

} // namespace djmax::ui
