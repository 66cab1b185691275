#pragma once

#include "account/ui/personal/AccentColor.h"
#include "account/ui/personal/PersonalScreen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::personal {

/// The custom accent editor of the appearance page: the edited colour as hue, saturation and
/// brightness, the hex field, and the save of the chosen colour as the custom accent. Every
/// control goes through setHsv, so it replaces what was typed and clears a save failure. A save
/// that succeeds asks the sheet to close (`saved`); one that fails keeps it open with "保存失败，
/// 请重试"; while it runs the user cannot close the sheet. Main thread.
class AccentEditorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY screenChanged FINAL)
    /// The stored colour to start from; read once, when first set.
    Q_PROPERTY(QString initialHex READ initialHex WRITE setInitialHex NOTIFY colourChanged FINAL)
    Q_PROPERTY(qreal hue READ hue NOTIFY colourChanged FINAL)
    Q_PROPERTY(qreal saturation READ saturation NOTIFY colourChanged FINAL)
    Q_PROPERTY(qreal brightness READ brightness NOTIFY colourChanged FINAL)
    /// The hex field as typed, or as a control last set it.
    Q_PROPERTY(QString hex READ hex NOTIFY colourChanged FINAL)
    /// The field holds a usable colour.
    Q_PROPERTY(bool valid READ valid NOTIFY colourChanged FINAL)
    /// The field's hint while it holds none.
    Q_PROPERTY(QString hexHint READ hexHint NOTIFY colourChanged FINAL)
    /// What the previews show: the usable field, else the colour of the controls.
    Q_PROPERTY(QString preview READ preview NOTIFY colourChanged FINAL)
    /// The pure hue, the left end of the square's gradient.
    Q_PROPERTY(QString hueColour READ hueColour NOTIFY colourChanged FINAL)
    /// The current colour, the marker's centre.
    Q_PROPERTY(QString colour READ colour NOTIFY colourChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY colourChanged FINAL)
    /// The save of the colour; null without a screen.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY screenChanged FINAL)
    /// The last save's failure, kept until a control changes the colour.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canApply READ canApply NOTIFY stateChanged FINAL)

public:
    explicit AccentEditorController(QObject* parent = nullptr);

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] QString initialHex() const { return initialHex_; }
    void setInitialHex(const QString& hex);

    [[nodiscard]] const Hsv& colourState() const { return colour_; }
    [[nodiscard]] qreal hue() const { return colour_.hue; }
    [[nodiscard]] qreal saturation() const { return colour_.saturation; }
    [[nodiscard]] qreal brightness() const { return colour_.brightness; }
    [[nodiscard]] QString hex() const { return hex_; }
    [[nodiscard]] bool valid() const { return normalized().has_value(); }
    [[nodiscard]] QString hexHint() const;
    [[nodiscard]] QString preview() const;
    [[nodiscard]] QString hueColour() const;
    [[nodiscard]] QString colour() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString error() const;
    [[nodiscard]] bool canApply() const { return valid() && !saving(); }

    /// The one way the controls set the colour.
    Q_INVOKABLE void setHsv(qreal hue, qreal saturation, qreal brightness);
    /// The square: a press or drag at (x, y) of a square of width × height.
    Q_INVOKABLE void pick(qreal x, qreal y, qreal width, qreal height);
    /// The square's keys: saturation and brightness by `saturationStep` and `brightnessStep`.
    Q_INVOKABLE void step(qreal saturationStep, qreal brightnessStep);
    /// The hex field's edit: its first 9 characters are kept; a usable colour moves the controls.
    Q_INVOKABLE void editHex(const QString& text);
    /// "应用": stores the usable colour as the custom accent.
    Q_INVOKABLE void apply();
    /// Forgets a running save's outcome, when the sheet goes.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void screenChanged();
    void colourChanged();
    void stateChanged();
    /// The colour is stored: the sheet closes.
    void saved();

private:
    [[nodiscard]] std::optional<std::string> normalized() const;
    [[nodiscard]] bool saving() const;
    void clearError();

    QPointer<PersonalScreen> screen_;
    ::ui::room::ScreenWork* work_ = nullptr;
    bool started_ = false;
    QString initialHex_;
    Hsv colour_;
    QString hex_;
    QString failure_;
};

} // namespace account::ui::personal
