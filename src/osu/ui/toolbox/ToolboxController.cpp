#include "osu/ui/toolbox/ToolboxController.h"

#include "osu/ui/card/AnalysisItems.h"
#include "osu/ui/common/OsuNumbers.h"
#include "osu/ui/toolbox/BeatmapPicker.h"
#include "osu/ui/toolbox/OptionsItems.h"
#include "osu/ui/toolbox/OsuToolboxTexts.h"
#include "osu/ui/toolbox/ToolboxItems.h"

#include "osu/engine/LateAnalyser.h"
#include "osu/engine/OsuToolbox.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/KeyedListModel.h"
#include "ui/design/TextLimit.h"

#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace osu::ui {

ToolboxController::ToolboxController(Services services, BeatmapPicker* picker, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , picker_(picker)
    , items_(new design::KeyedListModel(this))
    , files_(std::make_shared<const std::vector<BeatmapFile>>(services_.toolbox->difficulties().value()))
    , resultOptions_(services_.toolbox->resultOptions().value())
{
    if (auto result = services_.toolbox->result().value()) {
        result_ = std::make_shared<const engine::Analysis>(std::move(*result));
    }
    if (picker_ != nullptr) {
        picker_->setParent(this);
    }
    const QPointer<ToolboxController> self(this);
    const auto follow = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->scheduleRefresh();
            }
        }));
    };
    const engine::OsuToolbox& tool = *services_.toolbox;
    follow(tool.input());
    follow(tool.options());
    // The texts of a whole set: kept here once per change rather than read again for every build.
    feeds_.push_back(
        tool.difficulties().subscribe(core::Dispatchers::main(), [self](const std::vector<BeatmapFile>& files) {
            if (self) {
                self->files_ = std::make_shared<const std::vector<BeatmapFile>>(files);
                self->scheduleRefresh();
            }
        }));
    follow(tool.sourceLabel());
    follow(tool.selected());
    follow(tool.stage());
    follow(tool.error());
    // The result is kept here once per change, as the texts are.
    const auto keepResult = [self](const std::optional<engine::Analysis>& result) {
        if (self) {
            self->result_ = result ? std::make_shared<const engine::Analysis>(*result) : nullptr;
            self->scheduleRefresh();
        }
    };
    feeds_.push_back(tool.result().subscribe(core::Dispatchers::main(), keepResult));
    feeds_.push_back(
        tool.resultOptions().subscribe(core::Dispatchers::main(), [self](const engine::AnalysisOptions& options) {
            if (self) {
                self->resultOptions_ = options;
                self->scheduleRefresh();
            }
        }));
    follow(tool.loadCount());
    if (services_.lateEngine != nullptr) {
        feeds_.push_back(services_.lateEngine->wanted().subscribe(core::Dispatchers::main(), [self](bool) {
            if (self) {
                Q_EMIT self->engineWantedChanged();
            }
        }));
    }
    refresh();
}

ToolboxController::~ToolboxController() = default;

QString ToolboxController::input() const
{
    return QString::fromStdString(services_.toolbox->input().value());
}

bool ToolboxController::engineWanted() const
{
    return services_.lateEngine != nullptr && services_.lateEngine->wanted().value()
        && !services_.lateEngine->attached();
}

void ToolboxController::setOptionsOpen(bool open)
{
    if (open != optionsOpen_) {
        optionsOpen_ = open;
        Q_EMIT panelsChanged();
    }
}

void ToolboxController::setDifficultiesOpen(bool open)
{
    if (open != difficultiesOpen_) {
        difficultiesOpen_ = open;
        Q_EMIT panelsChanged();
    }
}

QString ToolboxController::setInput(const QString& text)
{
    QString kept = design::limitUtf16(text, kMaxInputUnits);
    services_.toolbox->setInput(kept.toStdString());
    return kept;
}

void ToolboxController::clearInput()
{
    services_.toolbox->setInput({});
}

void ToolboxController::submit()
{
    services_.toolbox->download(services_.source, services_.analyser);
}

void ToolboxController::importFile()
{
    if (picker_ != nullptr) {
        picker_->open();
    } else {
        services_.toolbox->fail(OsuToolboxTexts::noChooser().toStdString());
    }
}

void ToolboxController::selectDifficulty(int index)
{
    engine::OsuToolbox& tool = *services_.toolbox;
    if (index < 0 || static_cast<std::size_t>(index) >= files_->size()) {
        return;
    }
    tool.setSelected(index);
    setDifficultiesOpen(false);
    tool.launchAnalysis((*files_)[static_cast<std::size_t>(index)], services_.analyser);
}

void ToolboxController::choose(const QString& group, const QVariant& value)
{
    changeOptions(withChoice(services_.toolbox->options().value(), group, value));
}

void ToolboxController::commitRate(double value)
{
    engine::AnalysisOptions options = services_.toolbox->options().value();
    options.speedRate = sliderRate(static_cast<float>(value));
    changeOptions(options);
}

void ToolboxController::resetOptions()
{
    changeOptions(engine::AnalysisOptions {});
}

void ToolboxController::changeOptions(const engine::AnalysisOptions& options)
{
    engine::OsuToolbox& tool = *services_.toolbox;
    const engine::AnalysisOptions next = options.normalized();
    if (next == tool.options().value()) {
        return;
    }
    tool.setOptions(next);
    const std::int32_t selected = tool.selected().value();
    if (selected >= 0 && static_cast<std::size_t>(selected) < files_->size()) {
        tool.launchAnalysis((*files_)[static_cast<std::size_t>(selected)], services_.analyser);
    }
}

void ToolboxController::retry()
{
    services_.toolbox->retry();
}

void ToolboxController::dismissError()
{
    services_.toolbox->dismissError();
}

void ToolboxController::runExample()
{
    services_.toolbox->setInput("4094064");
    submit();
}

QString ToolboxController::rateText(double rate) const
{
    return QString::fromStdString(osu::ui::rateText(rate));
}

core::MainDispatcher& ToolboxController::mainDispatcher()
{
    return core::Dispatchers::main();
}

void ToolboxController::receive(std::shared_ptr<engine::AnalyserBridge> bridge)
{
    if (services_.lateEngine != nullptr) {
        services_.lateEngine->attach(std::move(bridge));
    }
    Q_EMIT engineWantedChanged();
}

void ToolboxController::scheduleRefresh()
{
    // Several of the tool's flows change in one step; the page is built once for them.
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshQueued_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void ToolboxController::refresh()
{
    const engine::OsuToolbox& tool = *services_.toolbox;
    ToolboxState state;
    state.input = tool.input().value();
    state.options = tool.options().value();
    state.difficulties = *files_;
    state.sourceLabel = tool.sourceLabel().value();
    state.selected = tool.selected().value();
    state.stage = tool.stage().value();
    state.error = tool.error().value();
    state.canRetry = tool.canRetry();
    state.hasResult = result_ != nullptr;
    state.loadCount = tool.loadCount().value();
    if (result_ != nullptr) {
        state.resultItems = cardItems(state.loadCount, state.stage != engine::ToolStage::Idle);
    }
    state.siteHost = services_.siteHost;
    if (state.loadCount != openedFor_) {
        openedFor_ = state.loadCount;
        setDifficultiesOpen(state.selected < 0);
    }
    items_->apply(toolboxItems(state));
    const QString input = QString::fromStdString(state.input);
    if (input != lastInput_) {
        lastInput_ = input;
        Q_EMIT inputChanged();
    }
}

const QList<design::KeyedItem>& ToolboxController::cardItems(std::int32_t loadCount, bool busy)
{
    CardFor wanted { result_, resultOptions_, loadCount, busy };
    if (wanted != cardFor_ || cardItems_.isEmpty()) {
        cardFor_ = std::move(wanted);
        cardItems_ = card::analysisItems(*result_, resultOptions_, loadCount, busy);
    }
    return cardItems_;
}

} // namespace osu::ui
