#include "djmax/ui/widgets/ClassStyleStore.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include "core/Failure.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/data/ResourceRoot.h"
#include "ui/room/ScreenWork.h"

#include <utility>

namespace djmax::ui {

namespace {

// A shipped file that does not read is the install's fault, shown on the card; anything else is
// the app's and goes to its handler too.
::ui::room::FailureTexts classStyleFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = DjmaxWidgetsTexts::classColoursUnavailable().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return DjmaxWidgetsTexts::classColoursUnavailable().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

core::Scope& scopeFor(core::Scope* given, std::unique_ptr<core::Scope>& own, const core::Scope::FailureHandler& report)
{
    if (given != nullptr) {
        return *given;
    }
    // Only the work runs here, and it words and reports its own failures.
    own = std::make_unique<core::Scope>(report ? report : core::Scope::failuresHandledByTasks());
    return *own;
}

} // namespace

ClassStyleStore::ClassStyleStore(std::shared_ptr<const ResourceRoot> resources, core::Scope* scope,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , work_(new ::ui::room::ScreenWork(scopeFor(scope, ownScope_, report), classStyleFailures(), report, this))
{
    connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
        styles_ = std::make_shared<const ClassStyles>();
        failureText_ = text;
        Q_EMIT ready();
    });
    work_->start([resources = std::move(
                      resources)] { return std::make_shared<const ClassStyles>(ClassStyles::load(*resources)); },
        [this](std::shared_ptr<const ClassStyles> styles) {
            styles_ = std::move(styles);
            Q_EMIT ready();
        });
}

// The work goes first, cancelling a read that still runs; the scope of its own after it.
ClassStyleStore::~ClassStyleStore()
{
    delete work_;
}

} // namespace djmax::ui
