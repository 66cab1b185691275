#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "osu/engine/desktop/AnalyserHost.h"

#include "osu/engine/AnalysisException.h"
#include "osu/engine/AnalysisJson.h"
#include "osu/engine/EngineErrors.h"
#include "osu/engine/EngineTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"
#include "core/async/OwnedOnMain.h"
#include "ui/web/engine/PageSchemeRegistration.h"

namespace osu::engine {

namespace {

/// Ends a request on Main once its analysis is over, whatever the outcome: queued behind the
/// request's own hand-over, and before the next analysis can hand over its request.
class ForgetRequest {
public:
    ForgetRequest(std::shared_ptr<AnalyserHost> host, std::string id)
        : host_(std::move(host))
        , id_(std::move(id))
    {
    }
    ~ForgetRequest()
    {
        core::Dispatchers::main().post([host = host_, id = id_] { host->forget(id); });
    }
    ForgetRequest(const ForgetRequest&) = delete;
    ForgetRequest& operator=(const ForgetRequest&) = delete;

private:
    std::shared_ptr<AnalyserHost> host_;
    std::string id_;
};

} // namespace

void DesktopWebAnalyser::registerScheme()
{
    // The scheme is declared with the other pages' (ui/web's PageSchemes).
    ui::web::registerPageSchemes();
}

std::string DesktopWebAnalyser::defaultFilesDirectory()
{
    return ":/osu/files";
}

DesktopWebAnalyser::DesktopWebAnalyser(std::string filesDirectory, AnalyserLimits limits)
    : limits_(limits)
    , host_(core::ownedOnMain(std::make_unique<AnalyserHost>(std::move(filesDirectory))))
{
}

DesktopWebAnalyser::~DesktopWebAnalyser() = default;

void DesktopWebAnalyser::resetLater() const
{
    core::Dispatchers::main().post([host = host_] { host->reset(); });
}

Analysis DesktopWebAnalyser::analyze(std::string_view beatmapText, const AnalysisOptions& options)
{
    core::FairMutex::Guard oneAtATime(mutex_);
    const std::string id = newRequestId();
    const ForgetRequest forget(host_, id);

    try {
        core::withTimeout(limits_.readyMillis, [&] {
            const std::shared_ptr<core::Latch> ready = core::callOnMain([host = host_] {
                host->ensureView();
                return host->ready();
            });
            ready->wait();
        });
    } catch (const core::TimeoutCancelled&) {
        resetLater();
        throw AnalysisException(std::string(kEngineStartFailed));
    }

    try {
        return core::withTimeout(limits_.analysisMillis, [&] {
            // The call holds the whole beatmap: it is written and converted here, off Main.
            const QString call = analysisCallScript(id, beatmapText, options);
            const auto reply = std::make_shared<core::Channel<EngineReply>>(1);
            core::callOnMain([host = host_, id, call, reply] { host->send(id, call, reply); });
            EngineReply answer = reply->receive();
            if (!answer.ok || !answer.result) {
                throw AnalysisException(engineErrorMessage(answer.error));
            }
            return decodeAnalysis(*answer.result);
        });
    } catch (const core::TimeoutCancelled&) {
        resetLater();
        throw AnalysisException(std::string(kAnalysisTimedOut));
    }
}

void DesktopWebAnalyser::prepare()
{
    core::Dispatchers::main().post([host = host_] {
        try {
            host->ensureView();
        } catch (...) {
            // A page that cannot be built now is built again by the first analysis.
        }
    });
}

qint64 DesktopWebAnalyser::renderProcessId() const
{
    return host_->renderProcessId();
}

std::size_t DesktopWebAnalyser::pendingCount() const
{
    return host_->pendingCount();
}

} // namespace osu::engine
