#include "osu/engine/OsuSession.h"

#include "osu/engine/BeatmapAnalyser.h"
#include "osu/engine/OsuToolbox.h"

#include "osu/online/OsuOnlineStack.h"

#include "osu/data/BeatmapSource.h"
#include "osu/data/HistoryStorage.h"

namespace osu::engine {

OsuSession::OsuSession(core::Scope::FailureHandler report)
    : report_(std::move(report))
    , toolbox_(std::make_shared<OsuToolbox>(report_))
{
}

OsuSession::~OsuSession() = default;

void OsuSession::setAnalyser(std::shared_ptr<BeatmapAnalyser> analyser)
{
    analyser_ = std::move(analyser);
}

void OsuSession::setSource(std::shared_ptr<BeatmapSource> source)
{
    source_ = std::move(source);
}

void OsuSession::setHistory(std::shared_ptr<HistoryStorage> history)
{
    history_ = std::move(history);
}

void OsuSession::setOnline(std::unique_ptr<online::OsuOnlineStack> online)
{
    online_ = std::move(online);
}

void OsuSession::closeAccount()
{
    if (online_) {
        online_->close();
    }
    toolbox_->stop();
    toolbox_ = std::make_shared<OsuToolbox>(report_);
    analyser_.reset();
    source_.reset();
    history_.reset();
}

} // namespace osu::engine
