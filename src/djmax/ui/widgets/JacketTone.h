#pragma once

#include "core/async/Job.h"
#include "core/async/Scope.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace djmax::ui {

/// The dominant colour of a jacket picture: the colours of the picture at `source` come from the
/// engine's jacket pixel source (PlatformUi) on a worker thread and are reduced to their weighted
/// mean. A new source starts again with no tone and drops any answer still due for the old one;
/// a picture that cannot be loaded, or an engine without a pixel source, leaves it absent,
/// without any message. A pixel source that fails also leaves it absent, and its failure goes to
/// the engine's failure handler (PlatformUi).
class JacketTone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor tone READ tone NOTIFY toneChanged FINAL)
    Q_PROPERTY(bool hasTone READ hasTone NOTIFY toneChanged FINAL)
    /// The picture is being read.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)

public:
    explicit JacketTone(QObject* parent = nullptr);

    [[nodiscard]] QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    /// Invalid while there is none.
    [[nodiscard]] QColor tone() const { return tone_; }
    [[nodiscard]] bool hasTone() const { return tone_.isValid(); }
    [[nodiscard]] bool loading() const { return loading_; }

Q_SIGNALS:
    void sourceChanged();
    void toneChanged();
    void loadingChanged();

private:
    void fetch();
    void finish(std::uint64_t generation, const std::optional<QColor>& tone);
    void setTone(const QColor& tone);
    void setLoading(bool loading);

    QUrl source_;
    QColor tone_;
    bool loading_ = false;
    // Main thread only: each source takes the next number, and only its own answer lands.
    std::uint64_t generation_ = 0;
    // Made on the first fetch, when the engine and so its failure handler are known.
    std::optional<core::Scope> scope_;
    std::optional<core::Job> job_;
};

} // namespace djmax::ui
