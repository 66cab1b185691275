#pragma once

#include "account/ui/personal/PersonalScreen.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::personal {

/// The first-run guide's flow: which of its four steps shows, the moves between them (each stored
/// as the data space's onboardingStep before the screen changes, except in a replay), and the
/// finish that stores the guide as complete and hands the room back. One move or finish at a time:
/// while one runs the others, back included, are ignored. A write that fails keeps the step and
/// says "设置未保存，请重试". The step is taken once, when QML has set `screen` and `replay`.
/// Main thread.
class OnboardingController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY changed FINAL)
    /// The player asked to see the guide again: it starts at the welcome and stores no step.
    Q_PROPERTY(bool replay READ replay WRITE setReplay NOTIFY changed FINAL)
    /// 0 to 3: welcome, connection, appearance, finish; taken once `started`.
    Q_PROPERTY(int step READ step NOTIFY stepChanged FINAL)
    Q_PROPERTY(bool started READ started NOTIFY stepChanged FINAL)
    /// The last move went to a later step.
    Q_PROPERTY(bool forward READ forward NOTIFY stepChanged FINAL)
    /// The step's write; null before the screen is set.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY changed FINAL)
    Q_PROPERTY(QString stepChip READ stepChip NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString progressDescription READ progressDescription NOTIFY stepChanged FINAL)
    /// The finish step's summary of the stored identity and appearance.
    Q_PROPERTY(QString identitySummary READ identitySummary NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(QString appearanceSummary READ appearanceSummary NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool statusBlur READ statusBlur NOTIFY preferencesChanged FINAL)

public:
    explicit OnboardingController(QObject* parent = nullptr);
    ~OnboardingController() override;

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] bool replay() const { return replay_; }
    void setReplay(bool replay);
    [[nodiscard]] int step() const { return step_; }
    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] bool forward() const { return forward_; }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString stepChip() const;
    [[nodiscard]] QString progressDescription() const;
    [[nodiscard]] QString identitySummary() const;
    [[nodiscard]] QString appearanceSummary() const;
    [[nodiscard]] bool statusBlur() const;

    void classBegin() override { }
    void componentComplete() override;

    /// The welcome's "开始设置", the connection's next and the appearance's "下一步".
    Q_INVOKABLE void next();
    /// Back (the header's arrow, Esc, Alt+Left, the mouse's back button, an edge swipe): a step
    /// back from step 1 on; at the welcome it is not taken, and the room has it.
    Q_INVOKABLE bool back();
    /// The finish step's "进入 tarn Wick".
    Q_INVOKABLE void finish();
    /// The horizontal page padding for a window `width` dp wide.
    Q_INVOKABLE [[nodiscard]] static qreal pagePadding(qreal width);

Q_SIGNALS:
    void changed();
    void stepChanged();
    void preferencesChanged();
    /// A move ended: the page shows its top.
    void moved();
    /// The guide was finished and stored as complete; the host takes it away.
    void done();

private:
    [[nodiscard]] bool busy() const;
    void start();
    void move(int target);

    QPointer<PersonalScreen> screen_;
    ::ui::room::ScreenWork* work_ = nullptr;
    bool replay_ = false;
    bool complete_ = false;
    bool started_ = false;
    int step_ = 0;
    bool forward_ = true;
};

} // namespace account::ui::personal
