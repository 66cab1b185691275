#include "ui/design/PlatformUi.h"

#include "ui/motion/UiClock.h"

#include <QQmlEngine>
#include <QtGlobal>

#include <exception>
#include <utility>

namespace design {

namespace {

// What a task's failure becomes when nobody asked for it: a warning, never silence.
void warnOfFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& escaped) {
        qWarning("A UI task failed: %s", escaped.what());
    } catch (...) {
        qWarning("A UI task failed");
    }
}

} // namespace

PlatformUi::PlatformUi(QObject* parent)
    : QObject(parent)
    , failureHandler_(&warnOfFailure)
{
}

PlatformUi* PlatformUi::of(QQmlEngine& engine)
{
    // Kept on the engine rather than looked up by the singleton's type: the shell fills it before
    // any QML has imported the module, and the module's types only get their final registration
    // at that import.
    auto* platform = engine.findChild<PlatformUi*>(QString(), Qt::FindDirectChildrenOnly);
    if (platform == nullptr) {
        platform = new PlatformUi(&engine);
        // The engine's children outlive its scripts; the singleton must not be deleted twice.
        QJSEngine::setObjectOwnership(platform, QJSEngine::CppOwnership);
    }
    return platform;
}

void PlatformUi::setReduceMotion(bool reduceMotion)
{
    if (reduceMotion_ != reduceMotion) {
        reduceMotion_ = reduceMotion;
        Q_EMIT reduceMotionChanged();
    }
}

void PlatformUi::setSystemDark(bool systemDark)
{
    if (systemDark_ != systemDark) {
        systemDark_ = systemDark;
        Q_EMIT systemDarkChanged();
    }
}

void PlatformUi::setAppIcon(const QUrl& appIcon)
{
    if (appIcon_ != appIcon) {
        appIcon_ = appIcon;
        Q_EMIT appIconChanged();
    }
}

void PlatformUi::setJacketPixels(JacketPixelSource jacketPixels)
{
    jacketPixels_ = std::move(jacketPixels);
}

void PlatformUi::setFailureHandler(core::Scope::FailureHandler failureHandler)
{
    failureHandler_ = failureHandler ? std::move(failureHandler) : core::Scope::FailureHandler(&warnOfFailure);
}

core::Scope PlatformUi::scopeFor(QObject& object)
{
    QQmlEngine* engine = qmlEngine(&object);
    return core::Scope(engine != nullptr ? of(*engine)->failureHandler() : core::Scope::FailureHandler(&warnOfFailure));
}

qint64 PlatformUi::uiClockMillis() const
{
    return motion::elapsedUiMillis();
}

} // namespace design
