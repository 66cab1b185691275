#include "djmax/ui/root/RoomAppearance.h"

#include "djmax/data/Preferences.h"
#include "ui/design/Palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace djmax::ui {
namespace {

Preferences withAppearance(std::string appearance)
{
    Preferences preferences;
    preferences.appearance = std::move(appearance);
    return preferences;
}

TEST(RoomAppearanceTest, ChoosesDarkOrLightOrFollowsTheSystem)
{
    struct Case {
        std::string appearance;
        bool systemDark;
        bool dark;
    };
    const std::vector<Case> cases {
        { "dark", false, true },
        { "light", true, false },
        { "system", true, true },
        { "system", false, false },
        { "anything", false, false },
    };
    for (const Case& c : cases) {
        RoomAppearance made(withAppearance(c.appearance), c.systemDark);
        EXPECT_EQ(made.palette().dark(), c.dark) << c.appearance << c.systemDark;
        RoomAppearance followed(Preferences {}, !c.systemDark);
        followed.follow(withAppearance(c.appearance));
        followed.setSystemDark(c.systemDark);
        EXPECT_EQ(followed.palette().dark(), c.dark) << c.appearance << c.systemDark;
        EXPECT_EQ(followed.mode().toStdString(), c.appearance);
    }
}

TEST(RoomAppearanceTest, AnnouncesOnlyWhatMoved)
{
    Preferences preferences = withAppearance("light");
    RoomAppearance appearance(preferences, false);
    int changes = 0;
    int palettes = 0;
    QObject::connect(&appearance, &RoomAppearance::changed, [&] { ++changes; });
    QObject::connect(&appearance, &RoomAppearance::paletteChanged, [&] { ++palettes; });

    preferences.nickname = "Player";
    appearance.follow(preferences);
    appearance.setSystemDark(true);
    EXPECT_EQ(changes, 0) << "another preference, or the desktop's mode under a fixed appearance";
    EXPECT_EQ(palettes, 0);

    preferences.glassFrost = false;
    preferences.titleLanguage = "en";
    appearance.follow(preferences);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(appearance.glassFrost());
    EXPECT_EQ(appearance.titleLanguage(), QStringLiteral("en"));
    EXPECT_EQ(palettes, 0);

    preferences.accent = "custom";
    preferences.customAccent = "#8ED22D";
    appearance.follow(preferences);
    EXPECT_EQ(palettes, 1);
    EXPECT_EQ(appearance.palette().palette(), design::paletteFor(false, "custom", "#8ED22D"));
}

} // namespace
} // namespace djmax::ui
