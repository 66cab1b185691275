#include "djmax/ui/b100/B100Export.h"

#include "core/AppDirectories.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/OwnedOnMain.h"
#include "djmax/ui/b100/B100Build.h"
#include "djmax/ui/b100/B100ExportCore.h"
#include "djmax/ui/b100/B100ExportSession.h"
#include "djmax/ui/b100/B100Failures.h"
#include "djmax/ui/b100/B100Texts.h"
#include "ui/export/B100Actions.h"
#include "ui/export/B100Platform.h"
#include "ui/room/ScreenWork.h"

#include <string>
#include <utility>

namespace djmax::ui {

namespace {

[[nodiscard]] std::optional<B100Input> decodeInput(const std::optional<std::string>& json)
{
    if (!json) {
        return std::nullopt;
    }
    try {
        return b100InputFromJson(*json);
    } catch (const std::exception&) {
        // Text that is not an input counts as no input.
        return std::nullopt;
    }
}

} // namespace

std::filesystem::path b100ShareDirectory()
{
    return std::filesystem::path(core::systemDirectory(core::kCachesDirectory)) / "b100-share";
}

std::shared_ptr<const B100Art> B100ExportCore::artFor(const B100Input& input)
{
    std::pair<std::int32_t, std::string> key { input.mode, input.klass };
    if (art == nullptr || artKey != key) {
        art = std::make_shared<const B100Art>(b100Art(*environment.resources, input.mode, input.klass));
        artKey = std::move(key);
    }
    return art;
}

B100Export::B100Export(Environment environment, Operations operations, core::Scope& scope,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , core_(std::make_shared<B100ExportCore>())
    , scope_(scope)
    , report_(std::move(report))
    , requery_(new ::ui::room::ScreenWork(scope, b100RequeryFailureTexts(), report_, this))
    , generation_(new ::ui::room::ScreenWork(scope, b100GenerationFailureTexts(), report_, this))
    , styleStore_(new ::ui::room::ScreenWork(scope, b100StyleFailureTexts(), report_, this))
{
    // A failed re-query keeps the image on show with a note; a failed generation says why.
    connect(requery_, &::ui::room::ScreenWork::failed, this,
        [this](const QString& text) { session_->setKeptNote(B100Texts::imageKeptAfter(text.toStdString())); });
    connect(generation_, &::ui::room::ScreenWork::failed, this, &B100Export::generationFailed);
    connect(requery_, &::ui::room::ScreenWork::ended, this, &B100Export::followWork);
    connect(generation_, &::ui::room::ScreenWork::ended, this, &B100Export::followWork);
    connect(styleStore_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
        compactOverride_.reset();
        actions().setMessage(text.toStdString());
    });
    connect(styleStore_, &::ui::room::ScreenWork::ended, this, &B100Export::followStyleStore);
    core_->environment = std::move(environment);
    if (core_->environment.footerAddress.empty()) {
        core_->environment.footerAddress = kB100FooterAddress;
    }
    core_->operations = std::move(operations);
    ::ui::B100PlatformOptions options;
    options.isCurrentFile = [self = QPointer<B100Export>(this)](
                                const std::string& path) { return self != nullptr && self->isCurrentFile(path); };
    // Its actions live on Main.
    core_->platform = core::ownedOnMain(core_->environment.makePlatform(std::move(options)));
    compose();
}

// The works go with the export, cancelling what still runs; the runs hold what they use.
B100Export::~B100Export() = default;

::ui::B100Platform& B100Export::platform() const
{
    return *core_->platform;
}

::ui::B100Actions& B100Export::actions() const
{
    return core_->platform->actions();
}

QObject* B100Export::actionsObject() const
{
    return &actions();
}

void B100Export::setInputJson(std::optional<std::string> inputJson)
{
    if (inputJson == inputJson_) {
        return;
    }
    inputJson_ = std::move(inputJson);
    candidate_ = inputJson_;
    input_ = decodeInput(candidate_);
    compose();
}

void B100Export::setActive(bool active)
{
    if (active != active_) {
        active_ = active;
        compose();
    }
}

void B100Export::setInitialDark(bool initialDark)
{
    initialDark_ = initialDark;
}

void B100Export::setPlayerKey(std::string playerKey)
{
    if (playerKey == playerKey_) {
        return;
    }
    playerKey_ = std::move(playerKey);
    dark_ = initialDark_;
    compose();
}

void B100Export::setCompactPreference(bool compact)
{
    if (compact != compactPreference_) {
        compactPreference_ = compact;
        compose();
    }
}

bool B100Export::samePlayer(const std::string& playerKey, const B100Input& input)
{
    return playerKey == (input.demo ? std::string("demo") : std::to_string(input.user));
}

std::string B100Export::renderKey() const
{
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    return candidate_.value_or("") + ":" + flag(dark_) + ":" + flag(effectiveCompact()) + ":"
        + std::string(b100QualityName(session_->quality()));
}

bool B100Export::isCurrentFile(const std::string& path) const
{
    const std::optional<B100Document>& document = session_->document();
    return active_ && input_ && samePlayer(playerKey_, *input_) && !session_->busy() && session_->renderedKey()
        && *session_->renderedKey() == renderKey() && document && document->file == path;
}

void B100Export::compose()
{
    if (composing_) {
        dirty_ = true;
        return;
    }
    composing_ = true;
    do {
        dirty_ = false;
        composeOnce();
    } while (dirty_);
    composing_ = false;
}

void B100Export::composeOnce()
{
    if (session_ == nullptr || sessionInput_ != inputJson_ || sessionPlayer_ != playerKey_) {
        B100ExportSession* old = std::exchange(session_, new B100ExportSession(this));
        sessionInput_ = inputJson_;
        sessionPlayer_ = playerKey_;
        ++sessionNumber_;
        session_->setWork(&scope_, report_);
        compactOverride_.reset();
        connect(session_, &B100ExportSession::changed, this, &B100Export::compose);
        if (old != nullptr) {
            old->disconnect(this);
            old->deleteLater();
        }
        Q_EMIT sessionChanged();
    }
    // The chosen style shows at once and lasts until the stored preference says the same.
    if (compactOverride_ && *compactOverride_ == compactPreference_) {
        compactOverride_.reset();
    }
    bindSessionActions();

    RequeryKey requeryKey { active_, session_->requeryRequest(), playerKey_, sessionNumber_ };
    if (requeryKey != requeryKey_) {
        requeryKey_ = requeryKey;
        // A re-query for another page state, player or session is not this one's any more.
        requery_->cancel();
        runRequery();
    }
    GenerationKey generationKey { active_, candidate_.value_or(""), dark_, effectiveCompact(), session_->quality(),
        session_->redraw(), session_->requerying(), playerKey_, sessionNumber_ };
    if (generationKey != generationKey_) {
        generationKey_ = generationKey;
        runGeneration();
    }
}

void B100Export::bindSessionActions()
{
    session_->setDark(dark_);
    session_->setCompact(effectiveCompact());
    session_->onDark = [this](bool dark) { onDark(dark); };
    session_->onCompact = [this](bool compact) { onCompact(compact); };
    session_->onRequery = [this] { onRequery(); };
}

void B100Export::onDark(bool dark)
{
    if (dark == dark_ || session_->busy() || actions().work()->busy()) {
        return;
    }
    session_->setDocument(std::nullopt);
    session_->setError(std::nullopt);
    session_->setKeptNote(std::nullopt);
    session_->setGenerating(true);
    dark_ = dark;
    compose();
}

void B100Export::onCompact(bool compact)
{
    if (compact == effectiveCompact() || session_->busy() || actions().work()->busy()) {
        return;
    }
    compactOverride_ = compact;
    session_->setSaving(true);
    session_->setGenerating(true);
    session_->setDocument(std::nullopt);
    session_->setError(std::nullopt);
    session_->setKeptNote(std::nullopt);
    actions().setMessage(std::nullopt);
    compose();
    styleStore_->start(
        [core = core_, compact] {
            if (core->operations.saveCompact) {
                core->operations.saveCompact(compact);
            }
        },
        [] {});
}

void B100Export::followStyleStore()
{
    if (!styleStore_->busy() && session_->saving()) {
        session_->setSaving(false);
        compose();
    }
}

void B100Export::onRequery()
{
    if (session_->busy() || actions().work()->busy()) {
        return;
    }
    session_->setKeptNote(std::nullopt);
    session_->setError(std::nullopt);
    actions().setMessage(std::nullopt);
    session_->setRequerying(true);
    session_->setStatus(B100Texts::requerying());
    session_->raiseRequeryRequest();
}

} // namespace djmax::ui
