#pragma once

#include "core/async/Scope.h"

#include <QWebEngineUrlSchemeHandler>

#include <string>

namespace osu::engine {

/// Serves "qzosu://localhost/analyser/…" from the files directory: only paths that
/// isAnalyserPath accepts, read on a worker, typed by their extension, never cached by the
/// engine. Anything else, and a file that cannot be read, fails as not found. A request the
/// engine gave up meanwhile gets no answer. Main thread.
class DesktopSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    /// `filesDirectory` holds the "analyser/" folder: a folder on disk or one of the app's
    /// resources (":/…").
    explicit DesktopSchemeHandler(std::string filesDirectory, QObject* parent = nullptr);
    ~DesktopSchemeHandler() override;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::string files_;
    core::Scope reads_;
};

} // namespace osu::engine
