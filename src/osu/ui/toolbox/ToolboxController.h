#pragma once

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"
#include "osu/engine/desktop/EngineReceiver.h"

#include "osu/data/BeatmapFile.h"

#include "core/async/Subscription.h"
#include "ui/design/KeyedItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace design {
class KeyedListModel;
}

namespace osu {
class BeatmapSource;
}

namespace osu::engine {
class BeatmapAnalyser;
class LateAnalyser;
class OsuToolbox;
} // namespace osu::engine

namespace osu::ui {

class BeatmapPicker;

/// The toolbox page ("analysis"): its items, following the tool, and what its controls ask of
/// the tool. It is also where the analysis engine, loaded late by the page's engine file, is
/// handed in (EngineReceiver). Main thread only.
class ToolboxController : public QObject, public engine::EngineReceiver {
    Q_OBJECT
    Q_INTERFACES(osu::engine::EngineReceiver)
    QML_ELEMENT
    QML_UNCREATABLE("The toolbox screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(QString input READ input NOTIFY inputChanged FINAL)
    /// The engine was asked for and has not come: the page loads it.
    Q_PROPERTY(bool engineWanted READ engineWanted NOTIFY engineWantedChanged FINAL)
    /// The options card is open; kept here so it outlives the card's delegate.
    Q_PROPERTY(bool optionsOpen READ optionsOpen WRITE setOptionsOpen NOTIFY panelsChanged FINAL)
    /// The difficulty list is open; made anew (open while nothing is chosen) with each load.
    Q_PROPERTY(bool difficultiesOpen READ difficultiesOpen WRITE setDifficultiesOpen NOTIFY panelsChanged FINAL)

public:
    /// The longest input kept, in UTF-16 units.
    static constexpr qsizetype kMaxInputUnits = 300;

    struct Services {
        std::shared_ptr<engine::OsuToolbox> toolbox;
        std::shared_ptr<engine::BeatmapAnalyser> analyser;
        /// The room's engine when it loads late; null when `analyser` stands on its own.
        std::shared_ptr<engine::LateAnalyser> lateEngine;
        std::shared_ptr<BeatmapSource> source;
        /// The official site's host, which the download texts name.
        std::string siteHost;
    };

    /// `picker` (made by the screen, may be null) becomes a child.
    ToolboxController(Services services, BeatmapPicker* picker, QObject* parent = nullptr);
    ~ToolboxController() override;

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] QString input() const;
    [[nodiscard]] bool engineWanted() const;
    [[nodiscard]] bool optionsOpen() const { return optionsOpen_; }
    void setOptionsOpen(bool open);
    [[nodiscard]] bool difficultiesOpen() const { return difficultiesOpen_; }
    void setDifficultiesOpen(bool open);

    /// An edit of the field: the tool keeps at most 300 units of it, never half a surrogate pair;
    /// returns what was kept.
    Q_INVOKABLE QString setInput(const QString& text);
    Q_INVOKABLE void clearInput();
    /// The analyse button and Enter: the download of the input.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void importFile();
    Q_INVOKABLE void selectDifficulty(int index);
    /// A chip of the options card was tapped.
    Q_INVOKABLE void choose(const QString& group, const QVariant& value);
    /// The rate slider was let go at `value`.
    Q_INVOKABLE void commitRate(double value);
    Q_INVOKABLE void resetOptions();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void dismissError();
    /// The intro's example: bid 4094064.
    Q_INVOKABLE void runExample();
    /// The text of a rate while the slider moves.
    Q_INVOKABLE QString rateText(double rate) const;

    /// The options card's change: normalised, stored when it differs, and the chosen difficulty
    /// analysed again with it.
    void changeOptions(const engine::AnalysisOptions& options);

    // EngineReceiver
    [[nodiscard]] core::MainDispatcher& mainDispatcher() override;
    void receive(std::shared_ptr<engine::AnalyserBridge> bridge) override;

Q_SIGNALS:
    void inputChanged();
    void engineWantedChanged();
    void panelsChanged();

private:
    void scheduleRefresh();
    void refresh();
    /// The result card's items, built again only when the result, its options, the load count or
    /// the busy flag changed (so a graph is laid out once per result, not on every keystroke).
    const QList<design::KeyedItem>& cardItems(std::int32_t loadCount, bool busy);

    Services services_;
    BeatmapPicker* picker_;
    design::KeyedListModel* items_;
    std::shared_ptr<const std::vector<BeatmapFile>> files_;
    std::shared_ptr<const engine::Analysis> result_;
    engine::AnalysisOptions resultOptions_;
    struct CardFor {
        // Held, so a later result never takes a freed one's address.
        std::shared_ptr<const engine::Analysis> result;
        engine::AnalysisOptions options;
        std::int32_t loadCount = 0;
        bool busy = false;

        bool operator==(const CardFor&) const = default;
    };
    CardFor cardFor_;
    QList<design::KeyedItem> cardItems_;
    std::vector<core::Subscription> feeds_;
    bool refreshQueued_ = false;
    bool optionsOpen_ = false;
    bool difficultiesOpen_ = true;
    std::int32_t openedFor_ = -1;
    QString lastInput_;
};

} // namespace osu::ui
