#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

class QWebChannel;
class QWebEngineProfile;

namespace ui::web {
class PageMessageBridge;
}

namespace osu::engine {

class AnalyserPage;
class DesktopSchemeHandler;
class PageRequestFilter;

/// One life of the analysis page: an off-the-record profile without a cache (nothing the page
/// stores outlives it), the page loading "qzosu://localhost/analyser/index.html", and its
/// message handler "qz" over a web channel. Main thread.
class AnalyserView final : public QObject {
    Q_OBJECT

public:
    /// `onMessage` receives every body the page posts to "qz".
    AnalyserView(DesktopSchemeHandler& scheme, PageRequestFilter& filter,
        std::function<void(const QVariant&)> onMessage, QObject* parent = nullptr);
    /// The page goes before its profile, which must outlive it.
    ~AnalyserView() override;

    [[nodiscard]] AnalyserPage& page() const { return *page_; }

private:
    QWebEngineProfile* profile_ = nullptr;
    QWebChannel* channel_ = nullptr;
    ui::web::PageMessageBridge* bridge_ = nullptr;
    AnalyserPage* page_ = nullptr;
};

} // namespace osu::engine
