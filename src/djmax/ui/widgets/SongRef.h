#pragma once

#include "djmax/data/Shared.h"
#include "djmax/domain/Catalog.h"

#include <QVariant>

namespace djmax::ui {

/// A song of a published catalog by address, for the rows of long lists: a row holds the catalog
/// (a reference count) instead of a copy of its song, and two rows compare by the song's address.
/// Widgets that take a song take either this or a djmax::Song.
struct SongRef {
    Shared<Catalog> catalog;
    const Song* song = nullptr;

    [[nodiscard]] bool operator==(const SongRef& other) const { return song == other.song; }
};

/// The song `value` holds, itself or by reference; null when it holds neither.
[[nodiscard]] const Song* songValue(const QVariant& value);

} // namespace djmax::ui
