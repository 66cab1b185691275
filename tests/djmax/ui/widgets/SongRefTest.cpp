/*
 * Checks songValue(), which finds the song inside a QVariant that holds either a SongRef or a
 * Song, and the equality of SongRef values. A SongRef pairs a shared catalog with a pointer to one
 * of its songs.
 */
#include "djmax/ui/widgets/SongRef.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

Song named(std::int32_t title, std::string name)
{
    Song song;
    song.title = title;
    song.name = std::move(name);
    return song;
}

TEST(SongRef, WidgetsReadASongByValueOrByReference)
{
    const Shared<Catalog> catalog(Catalog { { named(1, "a"), named(2, "b") }, {}, 0 });
    // Points at the element inside the catalog, so the tests can compare addresses and not just
    // contents.
    const Song* first = &catalog->songs[0];
    const Song copy = named(3, "c");
    // A null `expected` covers two situations. For the Song held by value no address is known
    // beforehand, so the loop checks its title; for the text and the empty variant it means that
    // no song may be found.
    const struct {
        QVariant value;
        const Song* expected;
    } cases[] = {
        { QVariant::fromValue(SongRef { catalog, first }), first },
        { QVariant::fromValue(copy), nullptr },
        { QVariant(QStringLiteral("a")), nullptr },
        { QVariant(), nullptr },
    };
    for (const auto& c : cases) {
        const Song* read = songValue(c.value);
        if (c.expected != nullptr) {
            EXPECT_EQ(read, c.expected);
        } else if (c.value.metaType() == QMetaType::fromType<Song>()) {
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->title, 3);
        } else {
            EXPECT_EQ(read, nullptr);
        }
    }
    // Rows compare by the song's address: the same song of the same catalog is the same row.
    EXPECT_EQ(QVariant::fromValue(SongRef { catalog, first }), QVariant::fromValue(SongRef { catalog, first }));
    // Same catalog, next song: the pointer alone makes the two unequal.
    EXPECT_NE(QVariant::fromValue(SongRef { catalog, first }), QVariant::fromValue(SongRef { catalog, first + 1 }));
}

} // namespace
} // namespace djmax::ui
