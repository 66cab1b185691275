#include "osu/ui/card/AnalysisItems.h"

#include "fixtures/osu/SampleAnalyses.h"
#include "osu/engine/AnalysisOptions.h"
#include "support/qt/ImageCompare.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace osu::ui::card {
namespace {

// The card's items as the page lists them, in a column as the page spaces them.
constexpr const char* kScene = R"(
import QtQuick
import Scorvane.Osu.Card
Item {
    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Repeater {
            model: testItems
            AnalysisSection {
                required property var modelData
                objectName: modelData.key
                width: parent.width
                kind: modelData.kind
                payload: modelData.payload
            }
        }
    }
}
)";

QVariantList sceneItems(const QList<design::KeyedItem>& items)
{
    QVariantList list;
    for (const design::KeyedItem& item : items) {
        list.append(QVariantMap { { QStringLiteral("key"), item.key }, { QStringLiteral("kind"), item.kind },
            { QStringLiteral("payload"), item.payload } });
    }
    return list;
}

struct Result {
    const char* name;
    std::function<engine::Analysis()> make;
    engine::AnalysisOptions options;
    // Every verdict line fits the narrow card at the smallest size the line may take (the long-note
    // result's sentence does not, and is cut).
    bool verdictFits = true;
};

TEST(CardRender, FourKeySixKeyAndLongNoteResultsOnBothThemes)
{
    const std::vector<Result> results {
        { "4k", [] { return testing_support::fourKeyAnalysis(); }, {} },
        { "6k", [] { return testing_support::sixKeyAnalysis(); }, { "Korvo", 1.5, "HR", std::nullopt, "0.72.3" } },
        { "ln", [] { return testing_support::longNoteAnalysis(); }, { "Mixed", 0.75, std::nullopt, "IN", "0.74.0" },
            false },
    };
    for (const bool dark : { true, false }) {
        for (const Result& result : results) {
            const QString name
                = QStringLiteral("card-%1-%2.png")
                      .arg(QString::fromLatin1(result.name), dark ? QStringLiteral("dark") : QStringLiteral("light"));
            SCOPED_TRACE(name.toStdString());
            testing_support::MessageTrap trap;
            design::testing::OffscreenScene scene;
            scene.engine().rootContext()->setContextProperty(
                QStringLiteral("testItems"), sceneItems(analysisItems(result.make(), result.options, 7, false)));
            design::testing::SceneTheme theme;
            theme.palette = design::paletteFor(dark, "gold", "");
            theme.reduced = true;
            ASSERT_TRUE(scene.load(kScene, theme, { 380, 1400 })) << scene.errors().toStdString();
            for (const char* shown :
                { "osu-card", "osu-star", "osu-patterns", "osu-etterna", "osu-graph", "osu-footer" }) {
                EXPECT_NE(testing_support::findVisibleItem(scene.root(), QString::fromLatin1(shown)), nullptr) << shown;
            }
            // A narrow card shrinks the verdict's lines rather than cutting their values off.
            QQuickItem* verdict = testing_support::findVisibleItem(scene.root(), QStringLiteral("osu-diff"));
            ASSERT_NE(verdict, nullptr);
            for (const QQuickItem* line : verdict->childItems()) {
                if (result.verdictFits && line->inherits("QQuickText")) {
                    EXPECT_FALSE(line->property("truncated").toBool())
                        << line->property("text").toString().toStdString();
                }
            }
            const QImage image = scene.render();
            testing_support::keepRender(image, name);
            EXPECT_EQ(
                testing_support::matchGolden(image, QStringLiteral(SCORVANE_CARD_GOLDEN_DIR), name).toStdString(), "")
                << "rebuild with SCORVANE_UPDATE_GOLDEN=1 after a deliberate change";
            EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        }
    }
}

} // namespace
} // namespace osu::ui::card
