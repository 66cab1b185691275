#include "account/ui/personal/AboutController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "ui/design/KeyedListModel.h"
#include "ui/platform/LicenseDialogController.h"
// The legal notices' inline getters need their dialog complete first.
#include "ui/platform/AboutLegalController.h"
#include "ui/platform/LinkOpener.h"
#include "ui/platform/UpdatePanelController.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenWork.h"

#include <QtGlobal>

#include <memory>
#include <utility>

namespace account::ui::personal {

namespace {

// The credits ship with the app: any failure to read them is unexpected.
::ui::room::FailureTexts sourcesTexts()
{
    return { PersonalTexts::aboutUnreadable().toStdString(), {} };
}

} // namespace

AboutController::AboutController(QObject* parent)
    : QObject(parent)
    , items_(new design::KeyedListModel(this))
{
}

AboutController::AboutController(AboutContext context, QObject* parent)
    : AboutController(parent)
{
    setUp(std::move(context));
}

AboutController::~AboutController() = default;

void AboutController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_ || context_ || screen == nullptr) {
        return;
    }
    screen_ = screen;
    facts_ = screen->state().facts;
    // Only the credits' counts follow the data space; the rest is fixed for the page's life.
    connect(screen, &PersonalScreen::stateChanged, this, [this] {
        if (screen_ != nullptr) {
            setFacts(screen_->state().facts);
        }
    });
    setUp(AboutContext { screen->about(), screen->externalLinks(), screen->view(), screen->scope(), screen->report(),
        screen->archiveBase() });
}

void AboutController::setUp(AboutContext context)
{
    context_.emplace(std::move(context));
    const AboutServices& about = context_->services;
    opener_ = new ::ui::LinkOpener(context_->links, this);
    if (about.updater != nullptr) {
        updatePanel_ = new ::ui::UpdatePanelController(*about.updater, context_->links, about.releasePages, this);
    }
    legal_ = new ::ui::AboutLegalController(about.licenses, context_->scope, context_->report, this);
    if (about.roomSources) {
        work_ = new ::ui::room::ScreenWork(context_->scope, sourcesTexts(), context_->report, this);
        connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            failure_ = text.toStdString();
            rebuild();
        });
        loadSources();
    }
    rebuild();
    Q_EMIT changed();
}

void AboutController::loadSources()
{
    failure_.reset();
    work_->start([read = context_->services.roomSources] { return std::make_shared<AboutSources>(read()); },
        [this](const std::shared_ptr<AboutSources>& sources) {
            legal_->setExtraLicenses(sources->licenses);
            legal_->setExtraNote(sources->note);
            sources_ = sources->panels;
            rebuild();
        });
}

void AboutController::retry()
{
    if (work_ != nullptr && !work_->busy() && !sources_) {
        loadSources();
        rebuild();
    }
}

void AboutController::setFacts(const AboutFacts& facts)
{
    if (facts != facts_) {
        facts_ = facts;
        rebuild();
    }
}

void AboutController::rebuild()
{
    if (!context_) {
        return;
    }
    const AboutServices& about = context_->services;
    AboutInput input;
    input.version = about.version;
    input.links = about.links;
    input.updater = updatePanel_ != nullptr;
    input.notices = about.serviceNotices;
    input.guide = context_->view.guideAvailable();
    input.roomSources = static_cast<bool>(about.roomSources);
    input.sources = sources_;
    input.sourcesFailure = failure_;
    input.archiveBase = context_->archiveBase;
    input.qtVersion = qVersion();
    input.facts = facts_;
    items_->apply(aboutItems(input));
}

bool AboutController::hasAuthorAvatar() const
{
    return context_ && context_->services.authorAvatar != nullptr;
}

design::AvatarStoreHandle AboutController::authorAvatar() const
{
    return design::AvatarStoreHandle(context_ ? context_->services.authorAvatar : nullptr);
}

QString AboutController::feedbackLink() const
{
    return context_ ? QString::fromStdString(context_->services.links.feedbackGroup) : QString();
}

QString AboutController::version() const
{
    return context_ ? QString::fromStdString(context_->services.version) : QString();
}

void AboutController::openGuide()
{
    if (context_) {
        context_->view.replayGuide();
    }
}

} // namespace account::ui::personal
