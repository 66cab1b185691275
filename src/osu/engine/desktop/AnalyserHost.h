#pragma once

#include "osu/engine/EngineProtocol.h"

#include "core/async/Channel.h"
#include "core/async/Latch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace osu::engine {

class AnalyserView;
class DesktopSchemeHandler;
class PageRequestFilter;

/// The call text of one request as the page's engine takes it (UTF-16); it holds the whole
/// beatmap, so it is built off Main.
[[nodiscard]] QString analysisCallScript(
    const std::string& id, std::string_view beatmapText, const AnalysisOptions& options);

/// The Main-thread half of the desktop analysis engine: the current page (none, loading or
/// ready), the requests handed to it and waiting for their replies, and the ready signal. Only
/// Main touches it, which is its only protection.
class AnalyserHost final : public QObject {
    Q_OBJECT

public:
    explicit AnalyserHost(std::string filesDirectory);
    ~AnalyserHost() override;

    /// Builds the page unless there is one.
    void ensureView();
    /// The signal the current page's "ready" sets; a reset replaces it with an unset one.
    [[nodiscard]] std::shared_ptr<core::Latch> ready() const { return ready_; }
    /// Hands the page one request: `reply` gets the page's answer, the call's own failure, or
    /// "engine restarted" when there is no page (or it goes first).
    void send(const std::string& id, const QString& call, const std::shared_ptr<core::Channel<EngineReply>>& reply);
    /// The request `id` ended: a later reply to it is ignored.
    void forget(const std::string& id);
    /// Drops the page: every waiting request ends with "engine restarted", the next use builds a
    /// new page.
    void reset();

    /// The current page's renderer process, 0 when there is none.
    [[nodiscard]] qint64 renderProcessId() const;
    /// How many requests wait for their replies.
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

private:
    void receive(const AnalyserView* from, const QVariant& body);
    void ended(const AnalyserView* view);
    void complete(const std::string& id, EngineReply reply);

    DesktopSchemeHandler* scheme_ = nullptr;
    PageRequestFilter* filter_ = nullptr;
    QPointer<AnalyserView> view_;
    std::unordered_map<std::string, std::shared_ptr<core::Channel<EngineReply>>> pending_;
    std::shared_ptr<core::Latch> ready_ = std::make_shared<core::Latch>();
};

} // namespace osu::engine
