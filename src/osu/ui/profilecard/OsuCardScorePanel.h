#pragma once

#include <QImage>
#include <QRectF>

#include <string>

namespace cards {
class CardPainter;
}

namespace osu::ui {

struct OsuCardArt;
struct OsuCardScore;

/// The texts of the score panel: "#" and the place in the best list from 1, the title (or
/// "谱面资料暂不可用"), "creator · version", the accuracy with "%", the combo with " combo", the
/// performance and the grade's letters ("SS" for "X", "SSH" for "XH"); "—" for what is missing.
struct ScorePanelTexts {
    std::string index;
    std::string title;
    std::string subtitle;
    std::string accuracy;
    std::string combo;
    std::string performance;
    std::string grade;

    friend bool operator==(const ScorePanelTexts&, const ScorePanelTexts&) = default;
};

[[nodiscard]] ScorePanelTexts scorePanelTexts(const OsuCardScore& score);

/// The representative score's panel in `box` with corners of `radius`: the score's artwork (sharp,
/// its blurred copy fading in over the lower half, either absent) under dark gradients, its place in
/// the best list, title and difficulty, stars, grade, performance, accuracy, combo, ruleset and mods.
void drawScorePanel(const cards::CardPainter& painter, const QRectF& box, double radius, bool portrait,
    const OsuCardScore& score, const OsuCardArt& art, const QImage& artwork, const QImage& blurredArtwork);

/// The panel's colours, 0xAARRGGBB.
inline constexpr unsigned kPanelArtworkBase = 0xFF262132;
inline constexpr unsigned kPanelShade = 0xFF161321;
inline constexpr unsigned kPanelPerformance = 0xFFFFB1DB;
inline constexpr unsigned kPanelAccuracy = 0xFF9BEAFF;
inline constexpr unsigned kPanelCombo = 0xFFFFE1A1;
inline constexpr unsigned kPanelModInk = 0xFF20202A;

} // namespace osu::ui
