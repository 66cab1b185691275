#pragma once

#include <QObject>

#include <memory>

namespace djmax {
class ClassStyles;
}

namespace djmax::ui {

/// The DJ CLASS colours of the shipped "classes.json", read and parsed once per process on a
/// worker thread, so no card blocks the UI thread on the file. Until the read has ended
/// every class shows in the muted colour; a file that cannot be read leaves them so.
class ClassStyleStore : public QObject {
    Q_OBJECT

public:
    /// The process's store, made (and its read started) on first use, on the UI thread.
    [[nodiscard]] static ClassStyleStore& shared();

    /// Null until the read has ended.
    [[nodiscard]] const ClassStyles* styles() const { return styles_.get(); }

Q_SIGNALS:
    /// The styles are there.
    void ready();

private:
    ClassStyleStore();
    void start();

    std::shared_ptr<const ClassStyles> styles_;
};

} // namespace djmax::ui
