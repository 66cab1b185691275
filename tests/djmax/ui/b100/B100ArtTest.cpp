/*
 * Checks that a set of board pictures compares by pixel content, hashes in step with that equality
 * and prints its pictures by size. Plain filled images stand for the artwork, so each test can
 * change one picture and see whether the whole set notices.
 */
#include "B100Fixtures.h"

#include "djmax/ui/b100/B100Art.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace djmax::ui::testing {
namespace {

QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without the fill two equal pictures could differ
    // at random.
    image.fill(colour);
    return image;
}

B100Art smallArt()
{
    B100Art art;
    art.stars = { picture(12, 15, Qt::gray), picture(12, 15, Qt::yellow) };
    art.pp = picture(52, 52, Qt::red);
    art.mc = picture(52, 52, Qt::blue);
    art.mode = picture(335, 194, Qt::white);
    art.icon = picture(34, 34, Qt::black);
    art.plate = picture(2044, 320, Qt::darkGray);
    return art;
}

TEST(B100ArtTest, EqualityFollowsThePixelsAndTheHashFollowsEquality)
{
    const B100Art a = smallArt();
    B100Art b = smallArt();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // Same size, other colour: only a comparison of pixels can tell the two sets apart.
    b.pp = picture(52, 52, Qt::green);
    EXPECT_NE(a, b);
    B100Art withEmblem = smallArt();
    withEmblem.emblem = picture(160, 160, Qt::cyan);
    EXPECT_NE(a, withEmblem);
    EXPECT_NE(a.hashCode(), withEmblem.hashCode());
    B100Art fewerStars = smallArt();
    // The remaining star is unchanged, so the length of the list itself has to count.
    fewerStars.stars.pop_back();
    EXPECT_NE(a, fewerStars);
    EXPECT_NE(a.hashCode(), fewerStars.hashCode());
    EXPECT_EQ(shippedArt(), shippedArt());
}

TEST(B100ArtTest, TheTextFormNamesEveryPictureBySize)
{
    B100Art art = smallArt();
    // An empty QImage prints as QImage(null), while the emblem that was not set prints as plain
    // null.
    art.icon = QImage();
    EXPECT_EQ(art.toString(),
        "B100Art(stars=[QImage(12x15), QImage(12x15)], pp=QImage(52x52), mc=QImage(52x52), mode=QImage(335x194), "
        "emblem=null, icon=QImage(null), plate=QImage(2044x320))");
    art.emblem = picture(160, 160, Qt::cyan);
    EXPECT_NE(art.toString().find("emblem=QImage(160x160)"), std::string::npos);
}

} // namespace
} // namespace djmax::ui::testing
