#pragma once

#include "core/async/Scope.h"

#include <QObject>

#include <memory>

namespace djmax {
class ClassStyles;
class ResourceRoot;
} // namespace djmax

namespace djmax::ui {

/// The DJ CLASS colours of "classes.json" among the shipped files it is given, read and parsed
/// once on the I/O dispatcher, so no card blocks the UI thread on the file. Until the read has
/// ended every class shows in the muted colour; a file that cannot be read leaves them so, with a
/// warning. Main thread.
class ClassStyleStore : public QObject {
    Q_OBJECT

public:
    /// Starts the read. The task keeps `resources` while it runs; a failure of the read other
    /// than the file's own goes to `onFailure`.
    ClassStyleStore(std::shared_ptr<const ResourceRoot> resources, core::Scope::FailureHandler onFailure,
        QObject* parent = nullptr);

    /// Null until the read has ended.
    [[nodiscard]] const ClassStyles* styles() const { return styles_.get(); }

Q_SIGNALS:
    /// The styles are there.
    void ready();

private:
    core::Scope scope_;
    std::shared_ptr<const ClassStyles> styles_;
};

} // namespace djmax::ui
