#pragma once

#include "core/async/Scope.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace djmax::ui {

/// The dominant colour of a jacket picture: the colours of the picture at `source` come from the
/// engine's jacket pixel source (PlatformUi) on a worker thread and are reduced to their weighted
/// mean. A new source starts again with no tone and drops any answer still due for the old one;
/// a picture that cannot be loaded, or an engine without a pixel source, leaves it absent,
/// without any message. A pixel source that fails also leaves it absent, and its failure goes to
/// the engine's failure handler (PlatformUi).
class JacketTone : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor tone READ tone NOTIFY toneChanged FINAL)
    Q_PROPERTY(bool hasTone READ hasTone NOTIFY toneChanged FINAL)
    /// Reads the picture; busy while it does.
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)

public:
    explicit JacketTone(QObject* parent = nullptr);
    ~JacketTone() override;

    [[nodiscard]] QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    /// Invalid while there is none.
    [[nodiscard]] QColor tone() const { return tone_; }
    [[nodiscard]] bool hasTone() const { return tone_.isValid(); }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }

Q_SIGNALS:
    void sourceChanged();
    void toneChanged();

private:
    void fetch();
    void setTone(const QColor& tone);

    QUrl source_;
    QColor tone_;
    // The engine's failure handler, known from the first fetch on; written on Main before any
    // task that reads it starts, and never again.
    std::shared_ptr<core::Scope::FailureHandler> report_;
    core::Scope scope_;
    ::ui::room::ScreenWork* work_;
};

} // namespace djmax::ui
