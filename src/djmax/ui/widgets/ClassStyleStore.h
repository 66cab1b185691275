#pragma once

#include "core/async/Scope.h"

#include <QObject>
#include <QString>

#include <memory>

namespace djmax {
class ClassStyles;
class ResourceRoot;
} // namespace djmax

namespace ui::room {
class ScreenWork;
}

namespace djmax::ui {

/// The DJ CLASS colours of "classes.json" among the shipped files it is given, read and parsed
/// once on the I/O dispatcher, so no card blocks the UI thread on the file. Until the read has
/// ended every class shows in the muted colour; a file that cannot be read leaves them so, and
/// failureText says why. Main thread.
class ClassStyleStore : public QObject {
    Q_OBJECT

public:
    /// Starts the read, in a child of `scope` (in a scope of its own without one). The task keeps
    /// `resources` while it runs; a failure other than the file's own also goes to `report`.
    ClassStyleStore(std::shared_ptr<const ResourceRoot> resources, core::Scope* scope,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~ClassStyleStore() override;

    /// Null until the read has ended.
    [[nodiscard]] const ClassStyles* styles() const { return styles_.get(); }
    /// Empty unless the read failed: DjmaxWidgetsTexts::classColoursUnavailable.
    [[nodiscard]] QString failureText() const { return failureText_; }

Q_SIGNALS:
    /// The styles are there (the muted ones after a failed read).
    void ready();

private:
    std::unique_ptr<core::Scope> ownScope_;
    ::ui::room::ScreenWork* work_;
    std::shared_ptr<const ClassStyles> styles_;
    QString failureText_;
};

} // namespace djmax::ui
