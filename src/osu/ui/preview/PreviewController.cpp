#include "osu/ui/preview/PreviewController.h"

#include "osu/ui/common/OsuFullscreenStage.h"
#include "osu/ui/common/OsuNumbers.h"
#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/preview/OsuPreviewTexts.h"
#include "osu/ui/preview/PreviewItems.h"
#include "osu/ui/preview/PreviewTexts.h"

#include "osu/preview/desktop/DesktopPreviewPicker.h"

#include "osu/preview/PreviewPreferences.h"
#include "osu/preview/PreviewRatePresets.h"

#include "osu/online/OsuRecords.h"

#include "core/DecimalText.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/KeyedListModel.h"
#include "ui/design/TextLimit.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"
#include "ui/room/ScreenWork.h"

#include <QMetaObject>
#include <QPointer>

#include <array>
#include <cmath>
#include <utility>

namespace osu::ui {

namespace {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct SourceName {
    preview::PreviewSource source;
    const char* name;
};

constexpr std::array<SourceName, 3> kSourceNames { {
    { preview::PreviewSource::Auto, "Auto" },
    { preview::PreviewSource::Sayobot, "Sayobot" },
    { preview::PreviewSource::Nerinyan, "Nerinyan" },
} };

/// The screen's name in the room's memory.
constexpr const char* kScreen = "preview";

/// What the user chose, kept while the room is rebuilt.
struct PreviewChoices {
    std::string input;
    preview::PreviewSource source = preview::PreviewSource::Auto;
    std::optional<preview::PreviewDocument> document;
    std::optional<std::int64_t> setId;
    std::optional<preview::PreviewDocument> skin;
};

std::optional<std::int64_t> idArgument(const QVariant& value)
{
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok);
    return ok && id > 0 ? std::optional<std::int64_t>(id) : std::nullopt;
}

} // namespace

PreviewController::PreviewController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , items_(new design::KeyedListModel(this))
    , reads_(new ::ui::room::ScreenWork(services_.scope, {}, services_.report, this))
{
    if (services_.view != nullptr) {
        lastRoute_ = services_.view->route();
        connect(services_.view, &::ui::room::RoomView::changed, this, &PreviewController::roomMoved);
    }
    if (services_.stage != nullptr) {
        connect(services_.stage, &OsuFullscreenStage::leaveRequested, this, &PreviewController::leaveFullscreen);
    }
    refresh();
    const std::shared_ptr<core::UserDefaults> defaults = services_.platform.defaults;
    if (defaults == nullptr) {
        start(preview::PreviewPreferences {});
        return;
    }
    // The settings file is read on first use: never on Main.
    reads_->start([defaults] { return preview::readPreviewPreferences(*defaults); },
        [this](const preview::PreviewPreferences& stored) { start(stored); });
}

PreviewController::~PreviewController()
{
    Q_EMIT disposing();
    reads_->cancel();
    feeds_.clear();
    // The pickers hold the state: they go first.
    delete mapPicker_;
    delete skinPicker_;
    if (state_ != nullptr) {
        state_->dispose();
    }
}

void PreviewController::start(const preview::PreviewPreferences& stored)
{
    std::function<void(const preview::PreviewPreferences&)> onSave;
    if (services_.platform.defaults != nullptr) {
        onSave = preview::queuedPreferencesSave(services_.platform.defaults, services_.report);
    }
    state_ = std::make_unique<preview::PreviewState>(preview::PreviewState::Environment { services_.platform.storage,
        std::move(onSave), stored, services_.clock, services_.report, {}, siteHostOf(services_.platform.siteOrigin) });
    if (services_.chooser != nullptr) {
        mapPicker_ = new preview::DesktopPreviewPicker(
            *services_.chooser, *state_, false, services_.report, services_.platform.pickFolder, this);
        skinPicker_ = new preview::DesktopPreviewPicker(
            *services_.chooser, *state_, true, services_.report, services_.platform.pickFolder, this);
    }
    const QPointer<PreviewController> self(this);
    const auto follow = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->scheduleRefresh();
            }
        }));
    };
    const preview::PreviewState& s = *state_;
    follow(s.input());
    follow(s.source());
    follow(s.document());
    follow(s.skin());
    follow(s.difficulties());
    follow(s.selected());
    follow(s.playing());
    follow(s.loaded());
    follow(s.rate());
    follow(s.adjustPitch());
    follow(s.scrollSpeed());
    follow(s.ratePending());
    follow(s.pendingRate());
    follow(s.pendingPitch());
    follow(s.rateError());
    follow(s.volume());
    follow(s.time());
    follow(s.duration());
    follow(s.message());
    follow(s.busy());
    follow(s.progress());
    follow(s.reloadCount());
    feeds_.push_back(s.fullscreen().subscribe(core::Dispatchers::main(), [self](bool fullscreen) {
        if (self) {
            if (self->services_.stage != nullptr) {
                self->services_.stage->setShown(fullscreen);
            }
            self->scheduleRefresh();
        }
    }));
    follow(s.drawn());
    follow(s.scene());
    follow(s.targetLabel());
    recallChoices();
    if (pendingTarget_) {
        const preview::PreviewTarget target = *pendingTarget_;
        pendingTarget_.reset();
        aim(target);
    }
    refresh();
}

bool PreviewController::hasDocument() const
{
    return state_ != nullptr && state_->document().value().has_value();
}

QString PreviewController::input() const
{
    return state_ != nullptr ? QString::fromStdString(state_->input().value()) : QString();
}

QString PreviewController::source() const
{
    const preview::PreviewSource current = state_ != nullptr ? state_->source().value() : preview::PreviewSource::Auto;
    for (const SourceName& entry : kSourceNames) {
        if (entry.source == current) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QStringLiteral("Auto");
}

QVariantList PreviewController::sources()
{
    QVariantList list;
    for (const SourceName& entry : kSourceNames) {
        list.append(QVariantMap {
            { QStringLiteral("value"), QString::fromLatin1(entry.name) },
            { QStringLiteral("label"), qtText(preview::sourceLabel(entry.source)) },
            { QStringLiteral("sub"), QVariant() },
        });
    }
    return list;
}

bool PreviewController::busy() const
{
    return state_ != nullptr && state_->busy().value();
}

QString PreviewController::progress() const
{
    return state_ != nullptr ? QString::fromStdString(state_->progress().value()) : QString();
}

QString PreviewController::message() const
{
    if (state_ == nullptr) {
        return {};
    }
    const std::optional<std::string> text = state_->message().value();
    return text ? QString::fromStdString(*text) : QString();
}

QString PreviewController::targetNote() const
{
    if (state_ == nullptr) {
        return {};
    }
    const std::optional<std::string> label = state_->targetLabel().value();
    return label ? OsuPreviewTexts::targetDifficulty(QString::fromStdString(*label)) : QString();
}

QString PreviewController::policyNote() const
{
    return QString::fromStdString(
        downloadPolicyNote(state_ != nullptr ? state_->source().value() : preview::PreviewSource::Auto));
}

bool PreviewController::loaded() const
{
    return state_ != nullptr && state_->loaded().value();
}

bool PreviewController::playing() const
{
    return state_ != nullptr && state_->playing().value();
}

double PreviewController::time() const
{
    return state_ != nullptr ? state_->time().value() : 0.0;
}

double PreviewController::seekEnd() const
{
    return state_ != nullptr ? std::max(1.0, static_cast<double>(state_->duration().value())) : 1.0;
}

double PreviewController::volume() const
{
    return state_ != nullptr ? state_->volume().value() : 0.6;
}

double PreviewController::rate() const
{
    return state_ != nullptr ? state_->rate().value() : 1.0;
}

double PreviewController::rateDraft() const
{
    if (state_ == nullptr) {
        return 1.0;
    }
    return state_->pendingRate().value().value_or(state_->rate().value());
}

bool PreviewController::effectivePitch() const
{
    if (state_ == nullptr) {
        return false;
    }
    return state_->pendingPitch().value().value_or(state_->adjustPitch().value());
}

bool PreviewController::ratePending() const
{
    return state_ != nullptr && state_->ratePending().value();
}

bool PreviewController::rateFailed() const
{
    return state_ != nullptr && state_->rateError().value().has_value();
}

QString PreviewController::rateStatus() const
{
    if (state_ == nullptr) {
        return QString::fromStdString(::osu::ui::rateStatus(std::nullopt, false, std::nullopt, 1.0F, false).text);
    }
    const preview::PreviewState& s = *state_;
    return QString::fromStdString(::osu::ui::rateStatus(s.rateError().value(), s.ratePending().value(),
        s.pendingRate().value(), s.rate().value(), s.adjustPitch().value())
                                      .text);
}

QVariantList PreviewController::presets() const
{
    QVariantList list;
    const float confirmed = state_ != nullptr ? state_->rate().value() : 1.0F;
    const bool pitch = state_ != nullptr && state_->adjustPitch().value();
    for (const PresetChip& chip : presetChips(confirmed, pitch)) {
        list.append(QVariantMap {
            { QStringLiteral("label"), QString::fromStdString(chip.label) },
            { QStringLiteral("selected"), chip.selected },
        });
    }
    return list;
}

bool PreviewController::maniaSelected() const
{
    return state_ != nullptr && state_->isManiaSelected();
}

int PreviewController::scrollSpeed() const
{
    return state_ != nullptr ? state_->scrollSpeed().value() : 20;
}

bool PreviewController::fullscreen() const
{
    return state_ != nullptr && state_->fullscreen().value();
}

QString PreviewController::fullscreenStatus() const
{
    if (state_ == nullptr) {
        return {};
    }
    const preview::PreviewState& s = *state_;
    // The native audio takes a new rate before the page answers: the request in flight is the
    // preparation, and an error left by the last one is the unfinished change.
    return QString::fromStdString(::osu::ui::fullscreenStatus(s.rate().value(), s.adjustPitch().value(),
        s.isManiaSelected(), s.scrollSpeed().value(), s.ratePending().value(), s.rateError().value().has_value()));
}

QString PreviewController::setInput(const QString& text)
{
    QString kept = design::limitUtf16(text, kMaxInputUnits);
    if (state_ != nullptr) {
        state_->setInput(kept.toStdString());
    }
    return kept;
}

void PreviewController::clearInput()
{
    if (state_ != nullptr) {
        state_->setInput({});
    }
}

void PreviewController::chooseSource(const QString& name)
{
    if (state_ == nullptr || state_->busy().value()) {
        return;
    }
    for (const SourceName& entry : kSourceNames) {
        if (name == QLatin1String(entry.name)) {
            state_->setSource(entry.source);
        }
    }
}

void PreviewController::submit()
{
    if (state_ != nullptr) {
        state_->download();
    }
}

void PreviewController::cancel()
{
    if (state_ != nullptr) {
        state_->cancel();
    }
}

void PreviewController::importMaps()
{
    if (state_ == nullptr || state_->busy().value()) {
        return;
    }
    if (mapPicker_ != nullptr) {
        mapPicker_->open();
    } else {
        state_->setMessage(OsuPreviewTexts::noChooser().toStdString());
    }
}

void PreviewController::importSkin()
{
    if (state_ == nullptr || state_->busy().value()) {
        return;
    }
    if (skinPicker_ != nullptr) {
        skinPicker_->open();
    } else {
        state_->setMessage(OsuPreviewTexts::noChooser().toStdString());
    }
}

void PreviewController::openOfficial()
{
    if (state_ == nullptr) {
        return;
    }
    const std::string url = officialPageUrl(services_.platform.siteOrigin, state_->input().value());
    services_.links.openBrowser(url, [self = QPointer<PreviewController>(this)] {
        if (self && self->state_ != nullptr) {
            self->state_->setMessage(OsuPreviewTexts::noBrowser().toStdString());
        }
    });
}

void PreviewController::choose(int index)
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->choose(index);
    }
}

void PreviewController::toggle()
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->send("toggle");
    }
}

void PreviewController::seek(double position)
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->seek(static_cast<float>(position));
    }
}

void PreviewController::changeVolume(double volume)
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->changeVolume(static_cast<float>(volume));
    }
}

QString PreviewController::positionText(double position) const
{
    const auto at = static_cast<float>(position);
    const float length = state_ != nullptr ? state_->duration().value() : 1.0F;
    const float rate = state_ != nullptr ? state_->rate().value() : 1.0F;
    return QString::fromStdString(::osu::ui::positionLine(loaded(), at, length, rate));
}

QString PreviewController::fullscreenTime(double position) const
{
    const auto at = static_cast<float>(position);
    const float length = state_ != nullptr ? state_->duration().value() : 1.0F;
    const float rate = state_ != nullptr ? state_->rate().value() : 1.0F;
    return QString::fromStdString(playedTimes(at, length, rate));
}

QString PreviewController::rateText(double rate) const
{
    return QString::fromStdString(::osu::ui::rateText(rate));
}

void PreviewController::commitRate(double rate)
{
    if (state_ != nullptr) {
        state_->changeRate(effectivePitch(), static_cast<float>(rate));
    }
}

void PreviewController::choosePreset(int index)
{
    if (state_ == nullptr) {
        return;
    }
    const std::vector<preview::PreviewRatePreset>& presets = preview::previewRatePresets();
    if (index >= 0 && static_cast<std::size_t>(index) < presets.size()) {
        preview::choosePreset(*state_, presets[static_cast<std::size_t>(index)]);
    }
}

void PreviewController::changePitch(bool pitch)
{
    if (state_ != nullptr) {
        state_->changePitch(pitch);
    }
}

void PreviewController::retryRate()
{
    if (state_ != nullptr) {
        state_->retryPlayback();
    }
}

void PreviewController::commitScroll(double speed)
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->changeScrollSpeed(roundHalfUp(speed));
    }
}

int PreviewController::roundSpeed(double speed) const
{
    return roundHalfUp(speed);
}

QString PreviewController::filterScroll(const QString& text) const
{
    return QString::fromStdString(filterSpeedText(text.toStdString()));
}

bool PreviewController::scrollTextValid(const QString& text) const
{
    return typedSpeed(text.toStdString()).has_value();
}

bool PreviewController::applyScroll(const QString& text)
{
    const std::optional<std::int32_t> speed = typedSpeed(text.toStdString());
    if (!speed || state_ == nullptr || !state_->loaded().value()) {
        return false;
    }
    state_->changeScrollSpeed(*speed);
    return true;
}

void PreviewController::defaultScroll()
{
    if (state_ != nullptr && state_->loaded().value()) {
        state_->changeScrollSpeed(20);
    }
}

void PreviewController::resetSkin()
{
    if (state_ != nullptr) {
        state_->resetSkin();
    }
}

void PreviewController::clearCache()
{
    if (state_ != nullptr) {
        portrait_ = false;
        state_->clear();
    }
}

void PreviewController::enterFullscreen()
{
    if (state_ == nullptr || !state_->loaded().value()) {
        return;
    }
    state_->changeWindow([self = QPointer<PreviewController>(this)] {
        if (self && self->state_ != nullptr) {
            self->state_->setFullscreen(true);
        }
    });
}

void PreviewController::leaveFullscreen()
{
    if (state_ == nullptr) {
        return;
    }
    state_->changeWindow([self = QPointer<PreviewController>(this)] {
        if (self && self->state_ != nullptr) {
            self->portrait_ = false;
            self->state_->setFullscreen(false);
            Q_EMIT self->changed();
        }
    });
}

void PreviewController::turn(bool landscape)
{
    if (state_ == nullptr) {
        return;
    }
    state_->changeWindow([self = QPointer<PreviewController>(this), landscape] {
        if (self && self->portrait_ == landscape) {
            self->portrait_ = !landscape;
            Q_EMIT self->changed();
        }
    });
}

void PreviewController::cancelSnapshot()
{
    if (state_ != nullptr) {
        state_->cancelSnapshot();
    }
}

void PreviewController::publishViewport(
    const void* owner, std::optional<preview::PreviewViewport> viewport, bool moving)
{
    if (state_ == nullptr) {
        return;
    }
    const bool owned = viewport.has_value();
    state_->setViewport(owner, std::move(viewport));
    const bool nowMoving = owned && moving;
    if (nowMoving != surfaceMoving_) {
        surfaceMoving_ = nowMoving;
        Q_EMIT surfaceMovingChanged();
    }
    Q_EMIT viewportPublished();
}

QVariantMap PreviewController::previewArguments(const online::OsuMap& map)
{
    QVariantMap arguments {
        { QStringLiteral("title"), QString::fromStdString(map.title) },
        { QStringLiteral("version"), QString::fromStdString(map.version) },
    };
    if (map.id) {
        arguments.insert(QStringLiteral("beatmapId"), static_cast<qlonglong>(*map.id));
    }
    if (map.setId) {
        arguments.insert(QStringLiteral("setId"), static_cast<qlonglong>(*map.setId));
    }
    return arguments;
}

void PreviewController::previewMap(const online::OsuMap& map)
{
    aim(preview::PreviewTarget { map.id, map.setId, map.title + " [" + map.version + "]" });
}

void PreviewController::aim(const preview::PreviewTarget& target)
{
    if (state_ == nullptr) {
        pendingTarget_ = target;
        return;
    }
    state_->aimAt(target, targetInput(target));
}

std::string PreviewController::targetInput(const preview::PreviewTarget& target) const
{
    if (target.setId) {
        return services_.platform.siteOrigin + "/beatmapsets/" + core::decimalText(*target.setId);
    }
    if (target.beatmapId) {
        return core::decimalText(*target.beatmapId);
    }
    return {};
}

void PreviewController::roomMoved()
{
    const QString route = services_.view->route();
    if (route == lastRoute_) {
        return;
    }
    lastRoute_ = route;
    if (state_ != nullptr) {
        state_->cancelSnapshot();
        portrait_ = false;
        state_->setFullscreen(false);
        if (route != QLatin1String("preview")) {
            state_->send("pause");
        }
    }
    if (route == QLatin1String("preview")) {
        const QVariantMap& arguments = services_.view->arguments();
        if (arguments.contains(QStringLiteral("beatmapId")) || arguments.contains(QStringLiteral("setId"))) {
            aim(preview::PreviewTarget { idArgument(arguments.value(QStringLiteral("beatmapId"))),
                idArgument(arguments.value(QStringLiteral("setId"))),
                arguments.value(QStringLiteral("title")).toString().toStdString() + " ["
                    + arguments.value(QStringLiteral("version")).toString().toStdString() + "]" });
        }
    }
    scheduleRefresh();
}

void PreviewController::scheduleRefresh()
{
    // Several of the state's flows change in one step; the page is built once for them.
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

void PreviewController::refresh()
{
    PreviewPageInput input;
    if (state_ != nullptr) {
        const preview::PreviewState& s = *state_;
        if (const std::optional<preview::PreviewDocument> document = s.document().value()) {
            input.document = document->name;
        }
        input.difficulties = s.difficulties().value();
        input.selected = s.selected().value();
        input.loaded = s.loaded().value();
        if (const std::optional<preview::PreviewDocument> skin = s.skin().value()) {
            input.skin = skin->name;
        }
        input.busy = s.busy().value();
        keepChoices();
    }
    items_->apply(pageItems(previewItems(input)));
    Q_EMIT changed();
}

void PreviewController::keepChoices() const
{
    if (services_.memory == nullptr) {
        return;
    }
    const preview::PreviewState& s = *state_;
    services_.memory->keep(QString::fromLatin1(kScreen),
        PreviewChoices { s.input().value(), s.source().value(), s.document().value(), s.setId(), s.skin().value() });
}

void PreviewController::recallChoices()
{
    if (services_.memory == nullptr) {
        return;
    }
    const std::optional<PreviewChoices> kept = services_.memory->recall<PreviewChoices>(QString::fromLatin1(kScreen));
    if (!kept) {
        return;
    }
    state_->setSource(kept->source);
    if (kept->skin) {
        state_->applyDocument(*kept->skin, true, std::nullopt);
    }
    if (kept->document) {
        state_->applyDocument(*kept->document, false, kept->setId);
    }
    // Set last: bringing the set back leaves the input as it stood.
    state_->setInput(kept->input);
}

} // namespace osu::ui
