#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

class PlatformUi;

/// Makes every window of the app follow the app's own appearance mode: "dark", "light", or any
/// other text ("system") to follow the desktop's preference as PlatformUi reports it. Standard
/// controls take their colours from the application palette it sets. Leaving it changes nothing back.
class SystemBarsEffect : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged FINAL)

public:
    /// The window styles a mode maps to.
    enum class InterfaceStyle { Unspecified, Light, Dark };

    explicit SystemBarsEffect(QObject* parent = nullptr);

    [[nodiscard]] QString mode() const { return mode_; }
    void setMode(const QString& mode);

    void classBegin() override { }
    void componentComplete() override;

    /// "dark" and "light" name their style; every other text leaves it to the desktop.
    [[nodiscard]] static InterfaceStyle styleFor(const QString& mode);
    /// The palette of standard controls in the app's silver theme.
    [[nodiscard]] static QPalette paletteFor(bool dark);
    /// Gives the application the palette of `style` (Unspecified follows `systemDark`) unless it
    /// has it already; true when it changed anything.
    static bool apply(InterfaceStyle style, bool systemDark);

Q_SIGNALS:
    void modeChanged();

private:
    void applyNow();

    QString mode_;
    bool complete_ = false;
    QPointer<PlatformUi> platform_;
};

} // namespace design
