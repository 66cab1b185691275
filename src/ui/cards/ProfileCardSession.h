#pragma once

#include "core/async/Scope.h"
#include "ui/cards/CardRenderKey.h"
#include "ui/cards/ProfileCardRender.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class B100Actions;
class B100Platform;
struct B100PlatformOptions;
} // namespace ui

namespace ui::room {
class ScreenWork;
}

namespace cards {

class ProfileCardContext;
struct CardFonts;

/// The export session of one share card: it draws the card off the main thread whenever what it
/// shows changes (120 ms after the last change, one render at a time, at most 75 s, within the memory
/// budget), encodes the PNG, keeps a preview at most 1080 px wide, and lets the export platform save
/// or share only the PNG of the card on screen. A render runs in a child of the scope the session is
/// given (the player graph's), which its owner joins off Main; the session only cancels it when it
/// goes, and the render finishes on its worker over what it holds. The render is the session's
/// `work`: whether it runs and the text of its failure. Main thread only.
class ProfileCardSession : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(QImage preview READ preview NOTIFY previewChanged FINAL)
    Q_PROPERTY(QSize pixelSize READ pixelSize NOTIFY resultChanged FINAL)
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)
    Q_PROPERTY(bool smaller READ smaller NOTIFY smallerChanged FINAL)
    Q_PROPERTY(bool hasPng READ hasPng NOTIFY resultChanged FINAL)
    /// The platform's save and share actions (ui::B100Actions).
    Q_PROPERTY(QObject* actions READ actionsObject CONSTANT FINAL)

public:
    using Draw = std::function<QImage(const ProfileCardContext&)>;

    /// What the card shows now. `input` is the text form of everything the picture shows besides
    /// its layout, none when nothing can be drawn; `accountCheck` answers whether the player or
    /// account the card shows is still the current one.
    struct Request {
        bool active = false;
        std::string owner;
        std::optional<std::string> input;
        CardLayout layout = CardLayout::Portrait;
        std::function<bool()> accountCheck;
        Draw draw;
    };

    using MakePlatform = std::function<std::unique_ptr<::ui::B100Platform>(::ui::B100PlatformOptions)>;

    /// A session whose pictures are saved and shared as "card" exports named `title`, rendered in
    /// children of `tasks`; an unexpected failure of a render goes to `report`.
    ProfileCardSession(const MakePlatform& makePlatform, std::string title, CardFonts fonts, core::Scope& tasks,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~ProfileCardSession() override;

    /// Takes what the card shows now; a changed owner starts afresh, a changed render key or activity
    /// restarts the render.
    void update(Request request);

    [[nodiscard]] QImage preview() const { return preview_; }
    [[nodiscard]] QSize pixelSize() const { return pixelSize_; }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] bool smaller() const { return smaller_; }
    [[nodiscard]] bool hasPng() const { return png_.has_value(); }
    [[nodiscard]] const std::optional<QByteArray>& png() const { return png_; }
    [[nodiscard]] int retry() const { return retry_; }
    [[nodiscard]] ::ui::B100Platform& platform() const;
    [[nodiscard]] ::ui::B100Actions& actions() const;

    /// Whether `png` is the very PNG of the card on screen, made for what the card shows now.
    [[nodiscard]] bool canExport(const QByteArray& png) const;

    /// "重试": draws the card again.
    Q_INVOKABLE void raiseRetry();
    /// "较小图片": draws it at its design size from now on.
    Q_INVOKABLE void useSmaller();
    /// "分享", "保存相册": hands the current PNG to the platform; nothing without one.
    Q_INVOKABLE void share();
    Q_INVOKABLE void save();

Q_SIGNALS:
    void previewChanged();
    void resultChanged();
    void smallerChanged();

private:
    struct Core;
    using EffectKey = std::tuple<bool, std::uint64_t, std::optional<CardRenderKey>, int>;

    [[nodiscard]] QObject* actionsObject() const;
    [[nodiscard]] std::optional<CardRenderKey> currentKey() const;
    void reconsider();
    void startRun();
    void finish(const CardRenderKey& key, ProfileCardResult result);
    void resetForOwner();
    void setPreview(QImage preview);
    void setPng(std::optional<QByteArray> png);

    std::shared_ptr<Core> core_;
    ::ui::room::ScreenWork* work_;
    // Clears the preview a moment after the card goes inactive, unless a render or an owner comes first.
    QTimer linger_;
    Request request_;
    bool hasRequest_ = false;
    std::uint64_t ownerNumber_ = 0;
    std::optional<EffectKey> effect_;

    QImage preview_;
    QSize pixelSize_ { 0, 0 };
    bool smaller_ = false;
    std::optional<QByteArray> png_;
    int retry_ = 0;
    std::optional<CardRenderKey> renderedKey_;
};

} // namespace cards
