#include "osu/ui/preview/PreviewItems.h"

#include "osu/ui/preview/OsuPreviewTexts.h"
#include "osu/ui/preview/PreviewTexts.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

namespace {

QString previewItemText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

design::KeyedItem item(const char* key, const char* kind, QVariantMap payload = {})
{
    return design::KeyedItem { QString::fromLatin1(key), QString::fromLatin1(kind), payload };
}

} // namespace

QList<design::KeyedItem> previewItems(const PreviewPageInput& input)
{
    QList<design::KeyedItem> items;
    items.append(item("preview-input", "input"));
    if (input.document) {
        items.append(item("preview-stage", "stage",
            { { QStringLiteral("note"), OsuPreviewTexts::autoplay(QString::fromStdString(*input.document)) } }));
        if (input.difficulties.size() >= 2) {
            QVariantList chips;
            for (const preview::PreviewDifficulty& difficulty : input.difficulties) {
                chips.append(QVariantMap {
                    { QStringLiteral("index"), difficulty.index },
                    { QStringLiteral("label"),
                        previewItemText(difficultyChipLabel(difficulty.mode, difficulty.label)) },
                    { QStringLiteral("selected"), difficulty.index == input.selected },
                });
            }
            items.append(item("preview-difficulty", "difficulty",
                { { QStringLiteral("chips"), chips }, { QStringLiteral("enabled"), input.loaded } }));
        }
        items.append(item("preview-controls", "controls"));
        items.append(item("preview-fullscreen", "fullscreen", { { QStringLiteral("enabled"), input.loaded } }));
    }
    items.append(item("preview-skin", "skin",
        {
            { QStringLiteral("note"), previewItemText(input.skin ? *input.skin : std::string(builtInSkinCredit())) },
            { QStringLiteral("imported"), input.skin.has_value() },
            { QStringLiteral("importEnabled"), !input.busy },
            { QStringLiteral("clearEnabled"), !input.busy },
        }));
    return items;
}

} // namespace osu::ui
