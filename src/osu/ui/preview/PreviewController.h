#pragma once

#include "osu/preview/PreviewPlatform.h"
#include "osu/preview/PreviewState.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace design {
class KeyedListModel;
}

namespace osu::online {
struct OsuMap;
}

namespace osu::preview {
class DesktopPreviewPicker;
struct PreviewPreferences;
} // namespace osu::preview

namespace ui {
class DesktopFileChooser;
class ExternalLinks;
} // namespace ui

namespace ui::room {
class RoomView;
class ScreenMemory;
class ScreenWork;
} // namespace ui::room

namespace osu::ui {

class OsuFullscreenStage;

/// The beatmap preview page ("preview") and its fullscreen stage: the room's one PreviewState,
/// made once the two kept settings have been read (off Main), its items and every text and state
/// the sections show, and what their controls ask of it. It follows the room: a move to another
/// route drops a pending stage picture and leaves fullscreen, and off the preview the page pauses;
/// a move to "preview" handing a difficulty (see previewArguments) aims the preview at it.
/// Main thread only.
class PreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preview screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// The controller's state exists (its settings have been read).
    Q_PROPERTY(bool ready READ ready NOTIFY changed FINAL)
    /// A set is on the stage.
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY changed FINAL)

    // The input panel.
    Q_PROPERTY(QString input READ input NOTIFY changed FINAL)
    /// The chosen source's name: "Auto", "Sayobot" or "Nerinyan".
    Q_PROPERTY(QString source READ source NOTIFY changed FINAL)
    /// [{ value, label, sub }] in declaration order.
    Q_PROPERTY(QVariantList sources READ sources CONSTANT FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString progress READ progress NOTIFY changed FINAL)
    /// Empty while there is none.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    /// "目标难度：" and the label, empty without a target.
    Q_PROPERTY(QString targetNote READ targetNote NOTIFY changed FINAL)
    Q_PROPERTY(QString policyNote READ policyNote NOTIFY changed FINAL)

    // The stage and the transport.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY changed FINAL)
    Q_PROPERTY(double time READ time NOTIFY changed FINAL)
    /// The seek range's end: the music's length, at least 1.
    Q_PROPERTY(double seekEnd READ seekEnd NOTIFY changed FINAL)
    Q_PROPERTY(double volume READ volume NOTIFY changed FINAL)
    /// "1:05 / 3:20" at the reported time while loaded, else "正在准备谱面…".
    Q_PROPERTY(QString positionLine READ positionLine NOTIFY changed FINAL)
    /// The fullscreen stage's "1:05 / 3:20" at the reported time.
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY changed FINAL)

    // The playback settings.
    Q_PROPERTY(double rate READ rate NOTIFY changed FINAL)
    /// The rate the slider stands at between moves: a change in flight's, else the confirmed one.
    Q_PROPERTY(double rateDraft READ rateDraft NOTIFY changed FINAL)
    /// The switch: a change in flight's pitch flag, else the confirmed one.
    Q_PROPERTY(bool effectivePitch READ effectivePitch NOTIFY changed FINAL)
    Q_PROPERTY(bool ratePending READ ratePending NOTIFY changed FINAL)
    /// The status line is an error (and "重试调速" is offered).
    Q_PROPERTY(bool rateFailed READ rateFailed NOTIFY changed FINAL)
    Q_PROPERTY(QString rateStatus READ rateStatus NOTIFY changed FINAL)
    /// [{ label, selected }] in display order.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed FINAL)
    Q_PROPERTY(bool maniaSelected READ maniaSelected NOTIFY changed FINAL)
    Q_PROPERTY(int scrollSpeed READ scrollSpeed NOTIFY changed FINAL)

    // The fullscreen stage.
    Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY changed FINAL)
    /// The fullscreen stage stands 9:16 ("竖屏") rather than 16:9; back to 16:9 when it closes.
    Q_PROPERTY(bool portrait READ portrait NOTIFY changed FINAL)
    Q_PROPERTY(QString fullscreenStatus READ fullscreenStatus NOTIFY changed FINAL)
    /// The surface that places the page is moving with its page (scaled or fading): the page's
    /// view, which cannot follow that, hides meanwhile.
    Q_PROPERTY(bool surfaceMoving READ surfaceMoving NOTIFY surfaceMovingChanged FINAL)

public:
    /// The longest input kept, in UTF-16 units.
    static constexpr qsizetype kMaxInputUnits = 300;

    struct Services {
        preview::PreviewPlatform platform;
        core::Clock& clock;
        /// The room's scope: the settings are read in a child of it.
        core::Scope& scope;
        core::Scope::FailureHandler report;
        ::ui::ExternalLinks& links;
        /// The desktop's file chooser; null where there is none (the imports then say so).
        ::ui::DesktopFileChooser* chooser = nullptr;
        /// The room's place, which the controller follows; may be null (tests).
        ::ui::room::RoomView* view = nullptr;
        /// Where the room hears of the fullscreen stage and asks to leave it; may be null (tests).
        OsuFullscreenStage* stage = nullptr;
        /// Where the screen keeps what the user chose (the input, the source, the set and the
        /// skin) while the room is rebuilt; may be null.
        ::ui::room::ScreenMemory* memory = nullptr;
    };

    explicit PreviewController(Services services, QObject* parent = nullptr);
    /// Disposes the state: the picture wait and the download end, the page is stopped, and every
    /// job ends.
    ~PreviewController() override;

    /// The state, null until ready.
    [[nodiscard]] preview::PreviewState* state() const { return state_.get(); }
    [[nodiscard]] const preview::PreviewPlatform& platform() const { return services_.platform; }
    [[nodiscard]] core::Clock& clock() const { return services_.clock; }
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return services_.report; }

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] bool ready() const { return state_ != nullptr; }
    [[nodiscard]] bool hasDocument() const;
    [[nodiscard]] QString input() const;
    [[nodiscard]] QString source() const;
    [[nodiscard]] static QVariantList sources();
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString progress() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString targetNote() const;
    [[nodiscard]] QString policyNote() const;
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] bool playing() const;
    [[nodiscard]] double time() const;
    [[nodiscard]] double seekEnd() const;
    [[nodiscard]] double volume() const;
    [[nodiscard]] QString positionLine() const { return positionText(time()); }
    [[nodiscard]] QString timeLine() const { return fullscreenTime(time()); }
    [[nodiscard]] double rate() const;
    [[nodiscard]] double rateDraft() const;
    [[nodiscard]] bool effectivePitch() const;
    [[nodiscard]] bool ratePending() const;
    [[nodiscard]] bool rateFailed() const;
    [[nodiscard]] QString rateStatus() const;
    [[nodiscard]] QVariantList presets() const;
    [[nodiscard]] bool maniaSelected() const;
    [[nodiscard]] int scrollSpeed() const;
    [[nodiscard]] bool fullscreen() const;
    [[nodiscard]] bool portrait() const { return portrait_; }
    [[nodiscard]] QString fullscreenStatus() const;
    [[nodiscard]] bool surfaceMoving() const { return surfaceMoving_; }

    // The input panel.
    /// An edit of the field: at most 300 units are kept, never half a surrogate pair; returns what
    /// was kept.
    Q_INVOKABLE QString setInput(const QString& text);
    Q_INVOKABLE void clearInput();
    /// Nothing while a download runs.
    Q_INVOKABLE void chooseSource(const QString& name);
    /// "获取谱包并预览" and the field's Go key.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void importMaps();
    Q_INVOKABLE void importSkin();
    /// "前往官网下载": the official page of what the input names; "无法打开浏览器" when it cannot.
    Q_INVOKABLE void openOfficial();

    // The stage, the chooser and the transport.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void toggle();
    /// A seek drag or tap was let go at `position`.
    Q_INVOKABLE void seek(double position);
    Q_INVOKABLE void changeVolume(double volume);
    /// The position line with the thumb at `position` (while dragged).
    Q_INVOKABLE QString positionText(double position) const;
    /// The fullscreen stage's time with the thumb at `position` (while dragged), and the length.
    Q_INVOKABLE QString fullscreenTime(double position) const;

    // The playback settings.
    Q_INVOKABLE QString rateText(double rate) const;
    /// The rate slider was let go at `rate` (unrounded): a change with the switch's flag.
    Q_INVOKABLE void commitRate(double rate);
    Q_INVOKABLE void choosePreset(int index);
    Q_INVOKABLE void changePitch(bool pitch);
    Q_INVOKABLE void retryRate();
    /// The speed slider was let go at `speed`.
    Q_INVOKABLE void commitScroll(double speed);
    /// The speed slider's figure: `speed` to the nearest whole number, halves up.
    Q_INVOKABLE int roundSpeed(double speed) const;
    /// What the speed field keeps of an edit.
    Q_INVOKABLE QString filterScroll(const QString& text) const;
    Q_INVOKABLE bool scrollTextValid(const QString& text) const;
    /// "应用" and the field's done key: the typed speed when it is valid; false when it is not.
    Q_INVOKABLE bool applyScroll(const QString& text);
    Q_INVOKABLE void defaultScroll();

    // The skin panel.
    Q_INVOKABLE void resetSkin();
    /// "清除": stops and empties the preview, then deletes its files in the background.
    Q_INVOKABLE void clearCache();

    // Window changes, each after the page's still picture.
    Q_INVOKABLE void enterFullscreen();
    Q_INVOKABLE void leaveFullscreen();
    /// "横屏" (true) and "竖屏" (false).
    Q_INVOKABLE void turn(bool landscape);
    /// Drops a pending stage picture (a back gesture has begun).
    Q_INVOKABLE void cancelSnapshot();

    /// A surface publishes where it lies (`owner` its token) or gives the place up (none), and
    /// whether it is moving; the renderer host hears it at once (viewportPublished).
    void publishViewport(const void* owner, std::optional<preview::PreviewViewport> viewport, bool moving);

    /// The room's entry for one difficulty ("预览此难度"): aims the preview at it and keeps,
    /// reloads or empties the stage; the caller then opens "preview".
    void previewMap(const online::OsuMap& map);
    /// The arguments a page hands RoomView::go("preview", …) to preview one difficulty: "beatmapId",
    /// "setId" (numbers, either may be left out), "title" and "version".
    [[nodiscard]] static QVariantMap previewArguments(const online::OsuMap& map);

Q_SIGNALS:
    void changed();
    void surfaceMovingChanged();
    /// A surface published; the renderer host places the page's view within the same frame.
    void viewportPublished();
    /// The controller is going and its state with it: whoever holds the state's page lets it go.
    void disposing();

private:
    void start(const preview::PreviewPreferences& stored);
    void scheduleRefresh();
    void refresh();
    void roomMoved();
    /// Puts what the user chose into the room's memory, or takes it back from there.
    void keepChoices() const;
    void recallChoices();
    void aim(const preview::PreviewTarget& target);
    [[nodiscard]] std::string targetInput(const preview::PreviewTarget& target) const;

    Services services_;
    design::KeyedListModel* items_;
    std::unique_ptr<preview::PreviewState> state_;
    preview::DesktopPreviewPicker* mapPicker_ = nullptr;
    preview::DesktopPreviewPicker* skinPicker_ = nullptr;
    std::vector<core::Subscription> feeds_;
    /// The read of the stored settings, which the state is made from.
    ::ui::room::ScreenWork* reads_;
    /// A difficulty handed before the state was ready.
    std::optional<preview::PreviewTarget> pendingTarget_;
    QString lastRoute_;
    bool refreshQueued_ = false;
    bool portrait_ = false;
    bool surfaceMoving_ = false;
};

} // namespace osu::ui
