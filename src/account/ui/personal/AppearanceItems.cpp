#include "account/ui/personal/AppearanceItems.h"

#include "account/ui/personal/PersonalPreferences.h"
#include "account/ui/personal/PersonalTexts.h"

#include "ui/design/Palette.h"
#include "ui/design/QtColor.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <string_view>

namespace account::ui::personal {

namespace {

struct Choice {
    std::string_view value;
    QString (*label)();
    std::string_view icon;
};

constexpr std::array MODES { Choice { "system", &PersonalTexts::followSystem, "outlined/brightness_auto" },
    Choice { "dark", &PersonalTexts::dark, "outlined/dark_mode" },
    Choice { "light", &PersonalTexts::light, "outlined/light_mode" } };
constexpr std::array ACCENTS { Choice { "gold", &PersonalTexts::gold, {} },
    Choice { "pink", &PersonalTexts::sakura, {} }, Choice { "silver", &PersonalTexts::silver, {} } };
constexpr std::array LANGUAGES { Choice { "ko", &PersonalTexts::koreanTitles, {} },
    Choice { "en", &PersonalTexts::englishTitles, {} } };
constexpr std::array EFFECTS { Choice { "statusBlur", &PersonalTexts::scrollBlur, {} },
    Choice { "glassFrost", &PersonalTexts::glassFrost, {} } };

QString appearanceText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QString colourText(const motion::Color& colour)
{
    return design::toQColor(colour).name(QColor::HexArgb);
}

QVariantMap row(const Choice& choice, const std::string& stored)
{
    QVariantMap row;
    row.insert(QStringLiteral("value"), appearanceText(choice.value));
    row.insert(QStringLiteral("label"), choice.label());
    row.insert(QStringLiteral("icon"), appearanceText(choice.icon));
    row.insert(QStringLiteral("selected"), stored == choice.value);
    return row;
}

template <std::size_t N> QVariantList rows(const std::array<Choice, N>& choices, const std::string& stored)
{
    QVariantList list;
    for (const Choice& choice : choices) {
        list.append(row(choice, stored));
    }
    return list;
}

QVariantMap card(const QString& heading, const char* preference, QVariantList list)
{
    QVariantMap card;
    card.insert(QStringLiteral("heading"), heading);
    card.insert(QStringLiteral("preference"), QString::fromUtf8(preference));
    card.insert(QStringLiteral("rows"), list);
    return card;
}

} // namespace

QList<design::KeyedItem> appearanceItems(const PersonalPreferences& preferences, bool dark, bool showTitleLanguage)
{
    QList<design::KeyedItem> items;
    items.append({ QStringLiteral("appearance-mode"), QStringLiteral("choices"),
        card(PersonalTexts::displayMode(), "appearance", rows(MODES, preferences.appearance)) });

    QVariantList accents;
    for (const Choice& choice : ACCENTS) {
        QVariantMap accent = row(choice, preferences.accent);
        // A preset's swatch runs from its accent to its ink, as the palette of this mode draws them.
        const design::Palette palette = design::paletteFor(dark, choice.value, "#D8DFEC");
        accent.insert(QStringLiteral("swatchFrom"), colourText(palette.accent));
        accent.insert(QStringLiteral("swatchTo"), colourText(palette.ink));
        accents.append(accent);
    }
    QVariantMap accentCard = card(PersonalTexts::accentColour(), "accent", accents);
    const bool custom = preferences.accent == "custom";
    const design::Palette customPalette = design::paletteFor(dark, "custom", preferences.customAccent);
    QVariantMap customRow;
    customRow.insert(QStringLiteral("selected"), custom);
    customRow.insert(QStringLiteral("label"), PersonalTexts::custom());
    customRow.insert(QStringLiteral("note"),
        custom ? QString::fromStdString(preferences.customAccent) : PersonalTexts::chooseAccent());
    customRow.insert(QStringLiteral("swatchFrom"), colourText(customPalette.accent));
    customRow.insert(QStringLiteral("swatchTo"), colourText(customPalette.ink));
    accentCard.insert(QStringLiteral("custom"), customRow);
    items.append({ QStringLiteral("appearance-accent"), QStringLiteral("accents"), accentCard });

    if (showTitleLanguage) {
        QVariantMap languages
            = card(PersonalTexts::titleLanguage(), "titleLanguage", rows(LANGUAGES, preferences.titleLanguage));
        languages.insert(QStringLiteral("note"), PersonalTexts::titleLanguageNote());
        items.append({ QStringLiteral("appearance-title-language"), QStringLiteral("choices"), languages });
    }

    QVariantList effects;
    for (const Choice& choice : EFFECTS) {
        QVariantMap effect;
        effect.insert(QStringLiteral("key"), appearanceText(choice.value));
        effect.insert(QStringLiteral("label"), choice.label());
        effect.insert(
            QStringLiteral("on"), choice.value == "statusBlur" ? preferences.statusBlur : preferences.glassFrost);
        effects.append(effect);
    }
    items.append({ QStringLiteral("appearance-effects"), QStringLiteral("effects"),
        card(PersonalTexts::glassEffects(), "", effects) });
    return items;
}

} // namespace account::ui::personal
