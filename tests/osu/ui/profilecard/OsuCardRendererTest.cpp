/*
 * Draws cards with renderOsuCard and compares the pixels with golden images or with a second
 * render, then checks the score panel's texts and shading on their own. The input is a fixed
 * record, the pictures are gradients and the icons come from the source tree, so no account or
 * network takes part. The golden images rest on these values, and changing handInput or the
 * gradients calls for new ones.
 */
#include "osu/ui/profilecard/OsuCardRenderer.h"
#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardRecords.h"
#include "osu/ui/profilecard/OsuCardScorePanel.h"

#include "ui/cards/CardFonts.h"
#include "ui/cards/CardPainter.h"
#include "ui/cards/CardTextMeasurer.h"

#include "support/qt/ImageCompare.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace osu::ui {
namespace {

using cards::CardLayout;
using cards::CardTheme;

// The view need not end in a null character, so its length is passed along. A missing file throws,
// which stops a test from going on with empty art.
std::string readSource(std::string_view path)
{
    QFile file(QStringLiteral(SCORVANE_SOURCE_DIR "/resources/") + QString::fromUtf8(path.data(), path.size()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing resource");
    }
    const QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

// The colour runs from corner to corner, so a picture that is shifted or cropped differently
// changes pixels in both directions.
QImage gradient(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.fillRect(image.rect(), fill);
    return image;
}

// The country is in lower case, the grade is one that the panel spells differently, and nine mods
// fill the icon row, so the golden cards cover more than the plain case.
OsuCardInput handInput()
{
    OsuCardInput input;
    input.user = 7;
    input.name = "Demo Player";
    input.country = "cn";
    input.mode = 3;
    input.pp = 8123.45;
    input.rank = 1234;
    input.countryRank = 56;
    input.accuracy = 97.61;
    input.plays = 4321;
    input.rankPercent = 0.0012;
    input.queriedAt = 1'748'736'000'000;
    input.score = OsuCardScore { 2, "Freedom Dive", "xi", "Nakagawa-Kanon", "FOUR DIMENSIONS", 7.12, 612.34, 98.76,
        2399, "XH", { "HD", "DT", "FL", "NF", "HR", "SD", "PF", "EZ", "SO" }, 3 };
    return input;
}

class OsuCardRendererTest : public ::testing::Test {
protected:
    // Built on first use and then shared. It holds icons for the mods of handInput() only, so a
    // test with other mods needs art of its own.
    static const OsuCardArt& art()
    {
        static const OsuCardArt shared = osuCardArt(handInput().score->mods, &readSource);
        return shared;
    }

    // Made anew on each call, so a test may blank a picture without touching the others' copy. The
    // blurred versions are simply the same gradients at a tenth of the size, 960 × 250 down to 96
    // × 25.
    static OsuCardPictures pictures()
    {
        const QImage background = gradient({ 960, 250 }, QColor(0x30, 0x60, 0xC0), QColor(0xE0, 0x70, 0x40));
        const QImage artwork = gradient({ 960, 250 }, QColor(0x20, 0x90, 0x70), QColor(0x90, 0x30, 0xA0));
        return { gradient({ 128, 128 }, QColor(0xF0, 0xB0, 0x40), QColor(0x40, 0x40, 0xE0)), background,
            background.scaled(96, 25), artwork, artwork.scaled(96, 25) };
    }

    cards::CardTextMeasurer measurer { cards::CardFonts::sansSerif() };
};

TEST_F(OsuCardRendererTest, GoldenCardsOnBothLayoutsAndThemes)
{
    struct Case {
        CardLayout layout;
        CardTheme theme;
        bool score;
        const char* name;
    };
    // Each of the four themes appears once on each layout, and each layout has two cards with the
    // score panel and two without.
    for (const Case& c : std::vector<Case> {
             { CardLayout::Portrait, CardTheme::Tech, true, "portrait-score-tech.png" },
             { CardLayout::Portrait, CardTheme::Silver, true, "portrait-score-silver.png" },
             { CardLayout::Portrait, CardTheme::Gold, false, "portrait-plain-gold.png" },
             { CardLayout::Portrait, CardTheme::Sakura, false, "portrait-plain-sakura.png" },
             { CardLayout::Landscape, CardTheme::Sakura, true, "landscape-score-sakura.png" },
             { CardLayout::Landscape, CardTheme::Tech, true, "landscape-score-tech.png" },
             { CardLayout::Landscape, CardTheme::Silver, false, "landscape-plain-silver.png" },
             { CardLayout::Landscape, CardTheme::Gold, false, "landscape-plain-gold.png" },
         }) {
        const QSize size = c.layout == CardLayout::Portrait ? QSize(540, 720) : QSize(720, 405);
        // The card without a panel has no background picture either: the triangles show.
        const OsuCardOptions options { c.score, c.score, true };
        // The date is switched on here, so the time zone is given by name to keep the drawn text
        // from following the zone of the machine.
        const QImage image = renderOsuCard(
            handInput(), options, c.theme, c.layout, size, art(), pictures(), measurer, "Asia/Shanghai");
        ASSERT_EQ(image.size(), size);
        const QString mismatch = testing_support::matchGolden(
            image, QStringLiteral(SCORVANE_PROFILECARD_GOLDEN_DIR), QString::fromLatin1(c.name));
        EXPECT_TRUE(mismatch.isEmpty()) << c.name << ": " << mismatch.toStdString();
    }
}

TEST_F(OsuCardRendererTest, TheSameCardAtTwoScales)
{
    const QImage small = renderOsuCard(
        handInput(), {}, CardTheme::Tech, CardLayout::Portrait, { 540, 720 }, art(), pictures(), measurer);
    const QImage large = renderOsuCard(
        handInput(), {}, CardTheme::Tech, CardLayout::Portrait, { 1080, 1440 }, art(), pictures(), measurer)
                             .scaled(540, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Text and edges do not fall on the same pixels at two scales, so small differences are
    // tolerated. A layout that failed to scale with the size would move whole areas and exceed
    // these bounds.
    const testing_support::ImageDistance distance = testing_support::imageDistance(small, large, 64);
    EXPECT_LT(distance.offShare, 0.02);
    EXPECT_LT(distance.meanDifference, 4);
}

TEST_F(OsuCardRendererTest, ACoverOptionWithoutAPictureDrawsTheSameAsNone)
{
    OsuCardPictures none = pictures();
    // Only the background pair is emptied. The artwork stays, so the score panel is the same in
    // both renders.
    none.background = QImage();
    none.backgroundBlur = QImage();
    const QImage asked = renderOsuCard(handInput(), { true, true, false }, CardTheme::Silver, CardLayout::Landscape,
        { 720, 405 }, art(), none, measurer);
    const QImage off = renderOsuCard(handInput(), { true, false, false }, CardTheme::Silver, CardLayout::Landscape,
        { 720, 405 }, art(), none, measurer);
    // With no tolerance and a share of 0, the two cards must match pixel for pixel.
    EXPECT_EQ(testing_support::imageDistance(asked, off, 0).offShare, 0);
    const QImage shown = renderOsuCard(handInput(), { true, true, false }, CardTheme::Silver, CardLayout::Landscape,
        { 720, 405 }, art(), pictures(), measurer);
    // Shows that the option does change the card when a picture exists. Without this, the equality
    // above would also hold if the cover were never drawn.
    EXPECT_GT(testing_support::imageDistance(shown, off, 16).offShare, 0.05);
}

TEST(ScorePanelTextsTest, PlacesGradesAndMissingFigures)
{
    OsuCardScore score { 0, "", "", "", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "X", {}, 0 };
    ScorePanelTexts texts = scorePanelTexts(score);
    // The place is the index plus one, so 0 gives #1. Missing figures become dashes that keep
    // their unit, and an empty creator and version leave just the separator.
    EXPECT_EQ(texts, (ScorePanelTexts { "#1", "谱面资料暂不可用", " · ", "—%", "— combo", "—", "SS" }));
    score.index = 99;
    score.grade = "XH";
    score.title = "Galaxy";
    score.creator = "Mapper";
    score.accuracy = 99.995;
    score.combo = 12345;
    score.pp = 1234.5;
    texts = scorePanelTexts(score);
    // Index 99 gives #100, 99.995 rounds up to 100.00%, and thousands are grouped, so 1234.5
    // becomes 1,234.50.
    EXPECT_EQ(texts, (ScorePanelTexts { "#100", "Galaxy", "Mapper · ", "100.00%", "12,345 combo", "1,234.50", "SSH" }));
    // Grade names are matched by case, so a lower-case one passes through unchanged.
    score.grade = "xh";
    EXPECT_EQ(scorePanelTexts(score).grade, "xh");
}

TEST(ScorePanelTest, WithoutArtworkThePanelIsItsBaseColourUnderTheShade)
{
    const OsuCardArt art;
    cards::CardTextMeasurer measurer { cards::CardFonts::sansSerif() };
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    // Starts from white, so a spot the panel left uncovered would come out far lighter than the
    // dark values expected below.
    image.fill(Qt::white);
    QPainter painter(&image);
    const cards::CardPainter p(painter, measurer, CardTheme::Silver);
    OsuCardScore score { 0, "T", "", "", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "S", {}, 0 };
    drawScorePanel(p, QRectF(0, 0, 400, 200), 0, true, score, art, QImage(), QImage());
    painter.end();
    // At 85 % of the height the shade is #FF161321 at 88 %, over the base #FF262132.
    const QColor low = image.pixelColor(200, 170);
    // For red this is 22 × 0.88 + 38 × 0.12, about 23.9, with 3 allowed either way for rounding in
    // the blend.
    EXPECT_NEAR(low.red(), 0x16 * 0.88 + 0x26 * 0.12, 3);
    EXPECT_NEAR(low.green(), 0x13 * 0.88 + 0x21 * 0.12, 3);
    EXPECT_NEAR(low.blue(), 0x21 * 0.88 + 0x32 * 0.12, 3);
    // At the top only black at 40 % lies over it.
    const QColor top = image.pixelColor(200, 1);
    // Black at 40 % leaves 60 % of the base, so red 38 becomes about 22.8.
    EXPECT_NEAR(top.red(), 0x26 * 0.6, 3);
    EXPECT_NEAR(top.green(), 0x21 * 0.6, 3);
    EXPECT_NEAR(top.blue(), 0x32 * 0.6, 3);
}

} // namespace
} // namespace osu::ui
