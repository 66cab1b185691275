// Draws every shipped picture of the app into a resources directory.
// Usage: artgen <resources directory>

#include "AchievementArt.h"
#include "BrandArt.h"
#include "Canvas.h"
#include "ClassBadgeArt.h"
#include "ModeArt.h"
#include "OsuArt.h"
#include "StarArt.h"
#include "VectorArt.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <resources directory>\n");
        return 2;
    }
    // Labels must come out the same on every machine, so refuse to fall back to another face.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        std::fprintf(stderr, "artgen: the font Noto Sans CJK SC (Debian package fonts-noto-cjk) is missing\n");
        return 1;
    }
    try {
        artgen::ArtOutput out(argv[1]);
        artgen::drawClassBadges(out);
        artgen::drawStars(out);
        artgen::drawModeArt(out);
        artgen::drawAchievements(out);
        artgen::drawBrandArt(out);
        artgen::drawVectorArt(out);
        artgen::drawOsuArt(out);
        std::printf("artgen: wrote %d files under %s\n", out.written(), argv[1]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "artgen: %s\n", failure.what());
        return 1;
    }
    return 0;
}
