#pragma once

#include "djmax/ui/design/JacketPixelSource.h"

#include <QObject>
#include <QUrl>

#include <exception>
#include <functional>

class QQmlEngine;

namespace djmax::ui {

/// What only the platform knows, for screens: the desktop's light or dark preference, its wish for
/// less motion, the app's icon, the UI clock and where jacket tones read their pictures. The app
/// shell fills it from the desktop's settings and keeps it current; screens read it as the
/// singleton `PlatformUi`.
class PlatformUi : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged FINAL)
    Q_PROPERTY(QUrl appIcon READ appIcon NOTIFY appIconChanged FINAL)

public:
    explicit PlatformUi(QObject* parent = nullptr);

    /// The instance `engine` gives QML (see PlatformUiQml), made on first use and kept by the engine.
    [[nodiscard]] static PlatformUi* of(QQmlEngine& engine);

    /// The desktop asks for less motion.
    [[nodiscard]] bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduceMotion);

    /// The desktop prefers the dark appearance.
    [[nodiscard]] bool systemDark() const { return systemDark_; }
    void setSystemDark(bool systemDark);

    /// An image source of the app's icon; empty when it could not be loaded.
    [[nodiscard]] QUrl appIcon() const { return appIcon_; }
    void setAppIcon(const QUrl& appIcon);

    /// Where jacket tones read their pictures' colours; unset, no jacket gets a tone. Main thread.
    [[nodiscard]] const JacketPixelSource& jacketPixels() const { return jacketPixels_; }
    void setJacketPixels(JacketPixelSource jacketPixels);

    /// Where failures that escape the UI's own tasks go (the app's handler); unset, they are
    /// reported as Qt warnings. Main thread.
    [[nodiscard]] const std::function<void(std::exception_ptr)>& failureHandler() const { return failureHandler_; }
    void setFailureHandler(std::function<void(std::exception_ptr)> failureHandler);

    /// Milliseconds since the UI services were first used.
    Q_INVOKABLE [[nodiscard]] qint64 uiClockMillis() const;

Q_SIGNALS:
    void reduceMotionChanged();
    void systemDarkChanged();
    void appIconChanged();

private:
    bool reduceMotion_ = false;
    bool systemDark_ = false;
    QUrl appIcon_;
    JacketPixelSource jacketPixels_;
    std::function<void(std::exception_ptr)> failureHandler_;
};

} // namespace djmax::ui
