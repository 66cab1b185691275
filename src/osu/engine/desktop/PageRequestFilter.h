#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace osu::engine {

/// Lets the analysis page load only its own scheme, "data:" and "blob:"; every other request is
/// blocked before it leaves, so the page can reach nothing outside the app.
class PageRequestFilter final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    explicit PageRequestFilter(QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace osu::engine
