#include "djmax/ui/root/HomeRefreshUi.h"

#include "djmax/ui/root/RoomTexts.h"

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"
#include "ui/room/ScreenWork.h"

#include <algorithm>
#include <utility>

namespace djmax::ui {

namespace {

constexpr std::int64_t CONTENT_MILLIS = 90'000;
constexpr std::int64_t PUBLIC_MILLIS = 40'000;

/// The texts without repeats, the first of each kept, joined by line feeds; none when empty.
std::optional<std::string> joinDistinct(const std::vector<std::string>& problems)
{
    std::vector<std::string> kept;
    for (const std::string& problem : problems) {
        if (std::find(kept.begin(), kept.end(), problem) == kept.end()) {
            kept.push_back(problem);
        }
    }
    if (kept.empty()) {
        return std::nullopt;
    }
    std::string joined = kept.front();
    for (std::size_t i = 1; i < kept.size(); ++i) {
        joined.append("\n").append(kept[i]);
    }
    return joined;
}

} // namespace

HomeRefreshUi::HomeRefreshUi(
    core::Scope& scope, core::MainDispatcher& main, Host host, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , scope_(scope)
    , host_(std::move(host))
    , work_(new ::ui::room::ScreenWork(scope, main, {}, std::move(report), this))
{
    // However the refresh ends (a result, a failure, dropped with the host's scope), `changed` follows.
    connect(work_, &::ui::room::ScreenWork::ended, this, &HomeRefreshUi::changed);
}

HomeRefreshUi::~HomeRefreshUi() = default;

QString HomeRefreshUi::resultGame() const
{
    return resultGame_ ? QString::fromStdString(*resultGame_) : QString();
}

QString HomeRefreshUi::message() const
{
    return message_ ? QString::fromStdString(*message_) : QString();
}

void HomeRefreshUi::markHome(const std::string& game, bool showing)
{
    if (showing) {
        visible_.insert(game);
        return;
    }
    visible_.erase(game);
    if (resultGame_ == game) {
        // A refresh still running for that home now posts nothing.
        reportResult_ = false;
        if (message_) {
            message_.reset();
            Q_EMIT changed();
        }
    }
}

void HomeRefreshUi::enterFirstHome(const std::string& game, HomeRefreshBlock content)
{
    // Visibility first, so the gate is not used up while the home is hidden.
    if (visible_.contains(game) && host_.claimStartup && host_.claimStartup()) {
        refresh(game, std::move(content), true);
    }
}

void HomeRefreshUi::refresh(const std::string& game, HomeRefreshBlock content, bool firstEntry)
{
    if (work_->busy()) {
        return;
    }
    resultGame_ = game;
    message_.reset();
    reportResult_ = visible_.contains(game);
    if (!content) {
        content = [] { return std::vector<std::string> {}; };
    }
    work_->start(
        [content = std::move(content), firstEntry, publicCheck = host_.publicCheck, &scope = scope_] {
            auto own = scope.async(core::Dispatchers::io(),
                [content] { return homeRefreshPart(std::string(texts::kHomeContentPart), CONTENT_MILLIS, content); });
            auto shared = scope.async(core::Dispatchers::io(), [publicCheck, firstEntry] {
                return homeRefreshPart(std::string(texts::kPublicChecksPart), PUBLIC_MILLIS,
                    [&] { return publicCheck ? publicCheck(firstEntry) : std::vector<std::string> {}; });
            });
            std::vector<std::string> problems = own.await();
            std::vector<std::string> others = shared.await();
            problems.insert(problems.end(), others.begin(), others.end());
            core::ensureActive();
            return problems;
        },
        [this, game](std::vector<std::string> problems) { finish(game, std::move(problems)); });
    Q_EMIT changed();
}

void HomeRefreshUi::finish(const std::string& game, std::vector<std::string> problems)
{
    if (reportResult_ && visible_.contains(game)) {
        message_ = joinDistinct(problems);
        if (host_.onFinished) {
            host_.onFinished();
        }
    }
}

} // namespace djmax::ui
