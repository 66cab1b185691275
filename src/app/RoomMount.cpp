#include "app/RoomMount.h"

#include "app/DjmaxApplication.h"
#include "app/UserGameGraph.h"
#include "account/AccountBinding.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/Repository.h"
#include "djmax/domain/DemoData.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/NavigationSessions.h"
#include "djmax/ui/root/RepositoryRoomBackend.h"
#include "ui/design/TransientMessages.h"

#include <QQmlEngine>

#include <exception>
#include <string>
#include <utility>

namespace app {

namespace {

constexpr const char* GUEST_UID = "guest";

} // namespace

RoomMount::RoomMount(QObject* parent)
    : QObject(parent)
    , sessions_(std::make_shared<djmax::ui::NavigationSessions>())
{
}

RoomMount::~RoomMount() = default;

RoomMount* RoomMount::of(QQmlEngine& engine)
{
    auto* found = engine.findChild<RoomMount*>(QString(), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        found = new RoomMount(&engine);
    }
    return found;
}

RoomMount* RoomMount::create(QQmlEngine* engine, QJSEngine* script)
{
    Q_UNUSED(script);
    RoomMount* mount = of(*engine);
    QQmlEngine::setObjectOwnership(mount, QQmlEngine::CppOwnership);
    return mount;
}

void RoomMount::setJackets(std::string archiveBase, std::function<bool(const std::string&)> fetch)
{
    archiveBase_ = std::move(archiveBase);
    fetchJacket_ = std::move(fetch);
}

void RoomMount::start(DjmaxApplication& application, std::shared_ptr<const djmax::ui::RoomPages> pages)
{
    if (started_) {
        return;
    }
    started_ = true;
    application_ = &application;
    pages_ = std::move(pages);
    QPointer<RoomMount> self(this);
    application.scope().launch(core::Dispatchers::io(), [&application, self] {
        std::shared_ptr<UserGameGraph> graph;
        try {
            graph = application.userGames(GUEST_UID, application.binding().guestStorageId());
        } catch (const std::exception& failure) {
            design::TransientMessages::shared().send(failure.what());
            return;
        }
        core::Dispatchers::main().post([self, graph = std::move(graph)]() mutable {
            if (self) {
                self->mount(std::move(graph));
            }
        });
    });
}

void RoomMount::mount(std::shared_ptr<UserGameGraph> graph)
{
    djmax::Repository& repository = graph->repository();
    auto backend = std::make_shared<djmax::ui::RepositoryRoomBackend>(
        repository, graph->scope(), [](std::string text) { design::TransientMessages::shared().send(std::move(text)); });
    graph_ = std::move(graph);
    room_ = std::make_unique<djmax::ui::DjmaxRoomController>(std::move(backend), pages_, core::Dispatchers::main(),
        graph_->scope().clock(),
        djmax::ui::DjmaxRoomController::Options {
            graph_->session(), { "djmax" }, true, {}, sessions_, fetchJacket_, archiveBase_ });
    QQmlEngine::setObjectOwnership(room_.get(), QQmlEngine::CppOwnership);
    // A guest who never chose a player sees the demo records rather than an empty room; decided
    // once, when the stored preferences have been read.
    demoFeed_ = repository.data().subscribe(core::Dispatchers::main(), [this](const djmax::AppData& data) {
        if (demoChecked_ || !data.initialized) {
            return;
        }
        demoChecked_ = true;
        if (data.preferences.demoMode || !data.preferences.nickname.empty()) {
            return;
        }
        std::shared_ptr<UserGameGraph> owner = graph_;
        owner->scope().launch(core::Dispatchers::io(), [owner] {
            try {
                owner->repository().configure("nickname", std::string(djmax::kDemoNickname));
            } catch (const std::exception& failure) {
                design::TransientMessages::shared().send(failure.what());
            }
        });
    });
    Q_EMIT roomChanged();
}

} // namespace app
