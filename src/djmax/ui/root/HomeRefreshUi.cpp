#include "djmax/ui/root/HomeRefreshUi.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"

#include <algorithm>
#include <atomic>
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

/// Posts a refresh's end to Main once: with its problems, or, when dropped unposted, with nothing.
class PostOnce {
public:
    using Finish = std::function<void(std::vector<std::string>, bool)>;

    PostOnce(core::MainDispatcher& main, Finish finish)
        : main_(main)
        , finish_(std::move(finish))
    {
    }
    ~PostOnce() { post({}, false); }
    PostOnce(const PostOnce&) = delete;
    PostOnce& operator=(const PostOnce&) = delete;

    void post(std::vector<std::string> problems, bool posted)
    {
        if (done_.exchange(true)) {
            return;
        }
        main_.post([finish = finish_, problems = std::move(problems), posted]() mutable {
            finish(std::move(problems), posted);
        });
    }

private:
    core::MainDispatcher& main_;
    Finish finish_;
    std::atomic<bool> done_ { false };
};

} // namespace

HomeRefreshUi::HomeRefreshUi(core::Scope& scope, core::MainDispatcher& main, Host host, QObject* parent)
    : QObject(parent)
    , scope_(scope)
    , main_(main)
    , host_(std::move(host))
{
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
    if (running_) {
        return;
    }
    resultGame_ = game;
    message_.reset();
    running_ = true;
    reportResult_ = visible_.contains(game);
    Q_EMIT changed();
    if (!content) {
        content = [] { return std::vector<std::string> {}; };
    }
    // Whatever ends the task, a result or nothing is posted exactly once, so `running` always returns
    // to false: also when the host's scope was cancelled before the task began.
    auto report = std::make_shared<PostOnce>(
        main_, [this, life = std::weak_ptr<int>(life_), game](std::vector<std::string> problems, bool posted) {
            if (life.lock()) {
                finish(game, std::move(problems), posted);
            }
        });
    scope_.launch(core::Dispatchers::io(),
        [report, content = std::move(content), firstEntry, publicCheck = host_.publicCheck, &scope = scope_] {
            try {
                auto own = scope.async(core::Dispatchers::io(),
                    [content] { return homeRefreshPart("首页内容", CONTENT_MILLIS, content); });
                auto shared = scope.async(core::Dispatchers::io(), [publicCheck, firstEntry] {
                    return homeRefreshPart("公共检查", PUBLIC_MILLIS,
                        [&] { return publicCheck ? publicCheck(firstEntry) : std::vector<std::string> {}; });
                });
                std::vector<std::string> problems = own.await();
                std::vector<std::string> others = shared.await();
                problems.insert(problems.end(), others.begin(), others.end());
                core::ensureActive();
                report->post(std::move(problems), true);
            } catch (const core::Cancelled&) {
                report->post({}, false);
                throw;
            } catch (const std::exception&) {
                report->post({}, false);
            }
        });
}

void HomeRefreshUi::finish(const std::string& game, std::vector<std::string> problems, bool posted)
{
    running_ = false;
    if (posted && reportResult_ && visible_.contains(game)) {
        message_ = joinDistinct(problems);
        if (host_.onFinished) {
            host_.onFinished();
        }
    }
    Q_EMIT changed();
}

} // namespace djmax::ui
