#pragma once

#include <QWebEnginePage>

namespace osu::engine {

/// The analysis page without a view: it stays on "qzosu://localhost", opens no window, and keeps
/// its console to itself (the app writes no log).
class AnalyserPage final : public QWebEnginePage {
    Q_OBJECT

public:
    AnalyserPage(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber, const QString& sourceId) override;
};

} // namespace osu::engine
