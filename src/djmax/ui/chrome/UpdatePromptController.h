#pragma once

#include "core/UpdateState.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace core {
class AppUpdater;
}

namespace ui {
class ExternalLinks;
}

namespace djmax::ui {

/// The room's update prompt: follows the update checker and says whether a found release is to be
/// announced now, with the prompt's texts. The room tells it whether it may show (`allowed`:
/// the app is resumed, no what's-new dialog or service notice stands before it) and where it is.
class UpdatePromptController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room makes the update prompt with the app's update checker.")
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY changed FINAL)
    Q_PROPERTY(bool djmaxShown READ djmaxShown WRITE setDjmaxShown NOTIFY changed FINAL)
    Q_PROPERTY(bool aboutRequestHook READ aboutRequestHook WRITE setAboutRequestHook NOTIFY changed FINAL)
    Q_PROPERTY(bool notify READ notify NOTIFY changed FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY changed FINAL)

public:
    /// Follows `updater` on the Main dispatcher; both must outlive the prompt.
    UpdatePromptController(core::AppUpdater& updater, ::ui::ExternalLinks& links, QObject* parent = nullptr);
    ~UpdatePromptController() override;

    [[nodiscard]] bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);
    [[nodiscard]] bool djmaxShown() const { return djmaxShown_; }
    void setDjmaxShown(bool shown);
    [[nodiscard]] bool aboutRequestHook() const { return aboutRequestHook_; }
    void setAboutRequestHook(bool present);
    [[nodiscard]] bool notify() const { return state_.notify; }
    [[nodiscard]] bool shown() const { return state_.notify && allowed_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString confirmLabel() const;

    /// "稍后", or the dialog dismissed from outside.
    Q_INVOKABLE void dismiss();
    /// "更新" or "查看更新".
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    /// The about page should open in this room.
    void openAbout();
    /// Another game room is shown: raise the about-request counter instead.
    void aboutRequested();

private:
    void apply(const core::UpdateState& state);
    [[nodiscard]] bool hasBrowserUrl() const;

    core::AppUpdater& updater_;
    ::ui::ExternalLinks& links_;
    core::UpdateState state_;
    bool allowed_ = false;
    bool djmaxShown_ = true;
    bool aboutRequestHook_ = false;
    core::Subscription subscription_;
};

} // namespace djmax::ui
