/*
 * Keeps the state of the card page and turns changes into a list of rows and a render request.
 * Several setters store their value and end in recompute(), which rebuilds the song choices and
 * the card data, then calls rebuildItems() and pushRequest(). The request carries a draw function
 * built from copies, so drawing does not read the editor's fields. Background, styles and session
 * report back through signals. Decoded art is shared between draws through artCache_, which is
 * replaced when the page is left.
 */
#include "djmax/ui/share/DjmaxCardEditor.h"

#include "djmax/ui/share/ShareTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/domain/DemoData.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/ui/share/DjmaxCardArt.h"
#include "djmax/ui/share/DjmaxCardBuilder.h"
#include "djmax/ui/share/DjmaxCardKey.h"
#include "djmax/ui/share/DjmaxCardRenderer.h"
#include "djmax/ui/share/QqAvatars.h"
#include "djmax/ui/widgets/ClassStyleStore.h"
#include "ui/cards/CardDataException.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/ProfileCardContext.h"
#include "ui/design/KeyedListModel.h"
#include "ui/export/B100Actions.h"
#include "ui/room/ScreenWork.h"

#include <QPointer>

namespace djmax::ui {

namespace {

} // namespace

DjmaxCardEditor::DjmaxCardEditor(Environment environment, Operations operations, core::Scope& scope,
    core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , environment_(std::move(environment))
    , operations_(std::move(operations))
    , scope_(scope)
    , report_(std::move(report))
    , session_(new cards::ProfileCardSession(environment_.makePlatform, ShareTexts::sessionTitle().toStdString(),
          cards::CardFonts::sansSerif(), scope_, report_, this))
    , choices_(new cards::CardChoiceModel(this))
    , items_(new design::KeyedListModel(this))
    , styles_(new ClassStyleStore(environment_.resources, &scope_, report_, this))
    , artCache_(std::make_shared<CardArtCache>())
{
    connect(styles_, &ClassStyleStore::ready, this, &DjmaxCardEditor::recompute);
    connect(session_, &cards::ProfileCardSession::resultChanged, this, &DjmaxCardEditor::exportStateChanged);
    connect(session_->work(), &::ui::room::ScreenWork::busyChanged, this, &DjmaxCardEditor::exportStateChanged);
    connect(session_, &cards::ProfileCardSession::previewChanged, this, &DjmaxCardEditor::changed);
    connect(
        session_->actions().work(), &::ui::room::ScreenWork::busyChanged, this, &DjmaxCardEditor::exportStateChanged);
    // recompute() ends in pushRequest(), which dereferences background_, so the background has to
    // exist first.
    renewBackground();
    recompute();
}

DjmaxCardEditor::~DjmaxCardEditor() = default;

std::int64_t DjmaxCardEditor::playerNumber() const
{
    return appData_.preferences.demoMode ? DEMO_USER_NO : appData_.preferences.userNo;
}

void DjmaxCardEditor::setAppData(AppData data)
{
    appData_ = std::move(data);
    recompute();
}

void DjmaxCardEditor::setModuleMode(std::int32_t mode)
{
    moduleMode_ = mode;
    recompute();
}

void DjmaxCardEditor::setStorageOwner(std::string owner)
{
    // A new owner changes the background's key but not the card data, so a new request is enough
    // and recompute() is not needed.
    if (owner != storageOwner_) {
        storageOwner_ = std::move(owner);
        renewBackground();
        pushRequest();
    }
}

void DjmaxCardEditor::setAliases(std::map<std::int32_t, std::vector<std::string>> aliases)
{
    aliases_ = std::move(aliases);
    recompute();
}

void DjmaxCardEditor::setActive(bool active)
{
    if (active_ == active) {
        return;
    }
    active_ = active;
    // The pointer is swapped instead of clearing the cache: a draw still running holds the old
    // cache through its own shared_ptr, so its late pictures cannot land in the new one.
    if (!active_) {
        // Decoded art is kept for one visit only.
        artCache_ = std::make_shared<CardArtCache>();
    }
    background_->setActive(active_);
    recompute();
}

void DjmaxCardEditor::setFetchState(bool fetching, std::optional<std::string> error)
{
    fetching_ = fetching;
    fetchError_ = std::move(error);
    // The card's input does not depend on the fetch state, so the rows are rebuilt but no new
    // request is pushed.
    rebuildItems();
    Q_EMIT changed();
}

void DjmaxCardEditor::recompute()
{
    const std::int64_t player = playerNumber();
    if (player_ != player) {
        // A selection belongs to one player. For another one it starts over at the module's mode
        // with no song (0) and "SC", and the background changes because its key contains the
        // player number.
        player_ = player;
        main_ = moduleMode_;
        selectedTitle_ = 0;
        selectedPattern_ = "SC";
        renewBackground();
    }
    choices_->setChoices(djmaxSongChoices(appData_, main(), aliases_));
    // Cleared first, so an inactive page or styles not yet loaded leave no card data. The ready
    // signal of the styles runs this method again.
    data_.reset();
    if (active_ && styles_->styles() != nullptr) {
        data_ = djmaxCardData(appData_, { main(), selectedTitle_, selectedPattern_, player }, *styles_->styles(),
            environment_.radarLook, environment_.archiveBase);
    }
    rebuildItems();
    pushRequest();
    Q_EMIT changed();
}

void DjmaxCardEditor::renewBackground()
{
    const std::string key = cards::CardBackground::keyOf(storageOwner_, "djmax", std::to_string(playerNumber()));
    // The same owner and player keep the current object, which makes repeated calls cheap and free
    // of signals.
    if (background_ != nullptr && background_->key() == key) {
        return;
    }
    if (background_ != nullptr) {
        // Deletion waits for the event loop, so a call still running inside the old object can
        // finish.
        background_->deleteLater();
    }
    background_ = new cards::CardBackground(
        cards::CardBackgroundFiles(environment_.backgroundFolder), key, environment_.openPicker, scope_, report_, this);
    // The new object has not yet heard whether the page is active, and the editor's setActive()
    // passes that on only when the state changes.
    background_->setActive(active_);
    connect(background_, &cards::CardBackground::changed, this, [this] {
        backgroundNotice_.clear();
        pushRequest();
        Q_EMIT changed();
    });
    Q_EMIT backgroundChanged();
}

DjmaxCardOptions DjmaxCardEditor::options() const
{
    // Filled by position in the order record, radar, art, date. All four are bools, so a swapped
    // pair would still compile.
    return DjmaxCardOptions { recordChecked(), radarChecked(), showArt_, showDate_ };
}

void DjmaxCardEditor::pushRequest()
{
    cards::ProfileCardSession::Request request;
    // Stays inactive while the background is still loading or busy; its changed signal pushes a
    // new request afterwards.
    request.active = active_ && background_->loaded() && !background_->busy();
    // Demo mode is part of the owner: player 12 gives "false:12" normally and "true:12" in demo
    // mode.
    request.owner
        = std::string(appData_.preferences.demoMode ? "true" : "false") + ":" + std::to_string(playerNumber());
    if (data_) {
        request.input = djmaxCardKey(data_->input, options(), theme_, appData_.preferences.qq, background_->fileName());
    }
    request.layout = layout_;
    request.accountCheck = [self = QPointer<DjmaxCardEditor>(this)] {
        // Evaluated when called, not now. It fails once the editor is gone, has no data, or holds
        // data of a player other than the current one.
        return self && self->data_ && self->data_->input.user == self->playerNumber();
    };
    request.draw = drawOperation();
    session_->update(std::move(request));
    Q_EMIT exportStateChanged();
}

cards::ProfileCardSession::Draw DjmaxCardEditor::drawOperation() const
{
    const std::optional<std::filesystem::path> file = showArt_ ? background_->file() : std::nullopt;
    // Everything is captured by value, and the editor itself only through a QPointer, because the
    // draw may outlast later changes or the editor. The const_cast is needed since QPointer wants
    // a non-const object here.
    return [data = data_, options = options(), theme = theme_, layout = layout_, file, cache = artCache_,
               resources = environment_.resources, avatars = environment_.avatars, qq = appData_.preferences.qq,
               self = QPointer<DjmaxCardEditor>(const_cast<DjmaxCardEditor*>(this))](
               const cards::ProfileCardContext& context) {
        if (!data) {
            throw cards::CardDataException(ShareTexts::fetchScoresFirst().toStdString());
        }
        QImage background;
        if (options.art && file) {
            try {
                background = cards::CardBackground::decode(*file);
            } catch (const core::Cancelled&) {
                // Caught ahead of std::exception so that a cancelled draw ends instead of being
                // reported as an unreadable picture.
                throw;
            } catch (const std::exception&) {
                // A picture that no longer reads leaves the card on its shipped art, and says so.
                core::Dispatchers::main().post([self] {
                    // Runs later on the main thread, where the editor may already have been
                    // destroyed; the QPointer is then null.
                    if (self) {
                        self->setBackgroundNotice(ShareTexts::backgroundUnreadable().toStdString());
                    }
                });
            }
        }
        // If background is still null, because art is off, no file is set or decoding failed,
        // djmaxCardArt() uses the shipped key art.
        DjmaxCardScenery scenery { theme, layout, data->input, options,
            djmaxCardArt(data->input.modes, *cache, *resources, background), QImage(), QImage() };
        if (avatars != nullptr) {
            scenery.avatar = avatars->load(qq, true);
        }
        // The jacket is requested only when the record block is switched on; otherwise the scene
        // gets a null image.
        if (options.record) {
            scenery.jacket = context.image(data->jacket, 640);
        }
        return renderDjmaxCard(context.measurer(), context.size(), scenery);
    };
}

QString DjmaxCardEditor::classNotice() const
{
    return styles_->failureText();
}

void DjmaxCardEditor::setBackgroundNotice(std::string notice)
{
    // A draw that fails on the same picture again sends no second signal. No request is pushed
    // here, so a notice raised by a draw does not itself start another draw.
    if (backgroundNotice_ != notice) {
        backgroundNotice_ = std::move(notice);
        Q_EMIT changed();
    }
}

// A fetch error is added above the other rows and does not replace the card: an error with data
// present gives error, mode, preview, actions, controls.
void DjmaxCardEditor::rebuildItems()
{
    QList<design::KeyedItem> items;
    if (fetchError_) {
        items.append({ QStringLiteral("profile-fetch-error"), QStringLiteral("fetch-error"),
            QString::fromStdString(*fetchError_) });
    }
    // The mode row stays even without card data, so another key mode can still be chosen when this
    // one has no snapshot.
    items.append({ QStringLiteral("profile-card-mode"), QStringLiteral("mode"), main() });
    if (data_) {
        items.append({ QStringLiteral("profile-card-preview"), QStringLiteral("preview"), {} });
        items.append({ QStringLiteral("profile-card-actions"), QStringLiteral("actions"), {} });
        items.append({ QStringLiteral("profile-card-controls"), QStringLiteral("controls"), {} });
    } else {
        // The empty row carries fetching_, which tells a running fetch from missing data.
        items.append({ QStringLiteral("profile-card-empty"), QStringLiteral("empty"), fetching_ });
    }
    items_->apply(items);
}

} // namespace djmax::ui
