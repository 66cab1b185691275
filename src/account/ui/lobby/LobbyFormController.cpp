/*
 * Sits between the QML room form and LobbyForm, which holds the field values and their rules.
 * setRoom() picks a creating or editing form and ties the screen work to the room's session; after
 * that each field change passes through edit(), which applies it and announces the result.
 * submit() asks the form for a body and saves it through the session, and a successful save leads
 * on to the room only while the form is active. What the user may do and read also depends on the
 * session's state, obtained through state().
 */
#include "account/ui/lobby/LobbyFormController.h"

#include "account/ui/lobby/LobbyPageTexts.h"
#include "ui/room/ScreenWork.h"

#include <QVariantMap>

namespace account::ui::lobby {

namespace {

QString formText(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariantList choiceOptions(const std::vector<account::lobby::LobbyChoice>& choices)
{
    // Each choice becomes a map with the keys "id" and "label", in the order given, which is the
    // shape the QML rows read.
    QVariantList list;
    for (const auto& [id, label] : choices) {
        list.append(
            QVariantMap { { QStringLiteral("id"), formText(id) }, { QStringLiteral("label"), formText(label) } });
    }
    return list;
}

} // namespace

LobbyFormController::LobbyFormController(QObject* parent)
    : QObject(parent)
{
}

LobbyFormController::~LobbyFormController() = default;

void LobbyFormController::setRoom(LobbyRoom* room)
{
    if (room_ == room) {
        return;
    }
    disconnect(feed_);
    room_ = room;
    delete work_;
    work_ = nullptr;
    session_ = room_ ? room_->session() : nullptr;
    // Without a room the form falls back to "djmax", the same game that form_ starts with in the
    // header.
    const std::string game = room_ ? room_->game().toStdString() : std::string("djmax");
    if (room_ && room_->editing()) {
        // The shared pointer keeps the room's data alive while the form reads it. It is null when
        // no session or no detail is there, and the form is then given a null pointer.
        const std::shared_ptr<const core::json::Value> shown = session_ ? session_->state().value().detail : nullptr;
        form_ = account::lobby::LobbyForm::editing(shown.get(), game);
    } else {
        form_ = account::lobby::LobbyForm::creating(game);
    }
    if (session_) {
        work_ = new ::ui::room::ScreenWork(session_->scope(), {}, room_->report(), this);
    }
    if (room_) {
        feed_ = connect(room_, &LobbyRoom::stateChanged, this, &LobbyFormController::stateChanged);
    }
    // form_ has been replaced as a whole, so all three signals go out: heading follows
    // roomChanged, the fields follow formChanged, and the enabled flags, message and submit label
    // follow stateChanged.
    Q_EMIT roomChanged();
    Q_EMIT formChanged();
    Q_EMIT stateChanged();
}

void LobbyFormController::setActive(bool active)
{
    if (active_ != active) {
        active_ = active;
        Q_EMIT activeChanged();
        // enabled() and lockedEnabled() read active_ but are announced by stateChanged, so
        // activeChanged alone would leave them stale in QML.
        Q_EMIT stateChanged();
    }
}

std::optional<account::lobby::LobbyState> LobbyFormController::state() const
{
    // Once the room holds another session, this form no longer speaks for it. No state means the
    // form is disabled and shows no session error, though a validation message can still show.
    if (!session_ || !room_ || room_->session() != session_) {
        return std::nullopt;
    }
    return session_->state().value();
}

QString LobbyFormController::heading() const
{
    return form_.isEditing() ? LobbyPageTexts::editRoom() : LobbyPageTexts::createPlay();
}

QString LobbyFormController::game() const
{
    return formText(form_.game());
}

QString LobbyFormController::mode() const
{
    return formText(form_.mode());
}

QString LobbyFormController::server() const
{
    return formText(form_.server());
}

QString LobbyFormController::client() const
{
    return formText(form_.client());
}

QString LobbyFormController::title() const
{
    return formText(form_.title());
}

QString LobbyFormController::gameRoom() const
{
    return formText(form_.gameRoom());
}

QString LobbyFormController::capacityText() const
{
    return formText(form_.capacityText());
}

QString LobbyFormController::capacityLabel() const
{
    return formText(form_.capacityLabel());
}

QString LobbyFormController::note() const
{
    return formText(form_.note());
}

QString LobbyFormController::password() const
{
    return formText(form_.password());
}

QVariantList LobbyFormController::gameOptions() const
{
    return choiceOptions(account::lobby::LobbyForm::gameChoices());
}

QVariantList LobbyFormController::modeOptions() const
{
    // Depends on the chosen game, so QML reads it again at each formChanged, while the game,
    // server and client choices are constant.
    return choiceOptions(account::lobby::LobbyForm::modeChoices(form_.game()));
}

QVariantList LobbyFormController::serverOptions() const
{
    return choiceOptions(account::lobby::LobbyForm::serverChoices());
}

QVariantList LobbyFormController::clientOptions() const
{
    return choiceOptions(account::lobby::LobbyForm::clientChoices());
}

bool LobbyFormController::osuRows() const
{
    return form_.game() == "osu";
}

bool LobbyFormController::enabled() const
{
    const std::optional<account::lobby::LobbyState> current = state();
    return active_ && current && !current->busy;
}

bool LobbyFormController::lockedEnabled() const
{
    return enabled() && !form_.isEditing();
}

QString LobbyFormController::message() const
{
    if (form_.validation()) {
        return formText(*form_.validation());
    }
    const std::optional<account::lobby::LobbyState> current = state();
    return current && current->error ? formText(*current->error) : QString();
}

QString LobbyFormController::submitLabel() const
{
    const std::optional<account::lobby::LobbyState> current = state();
    // Busy is asked first and covers any work of the session, not just this form's save, so the
    // label can change without a tap here.
    if (current && current->busy) {
        return LobbyPageTexts::confirmingForm();
    }
    return form_.isEditing() ? LobbyPageTexts::saveChanges() : LobbyPageTexts::createRoom();
}

void LobbyFormController::edit(const std::function<void(account::lobby::LobbyForm&)>& change)
{
    // The line is read before the change and again after it, and stateChanged goes out only if the
    // two differ. If "A" was showing and the edit clears it, the line becomes the session's error
    // or empty and QML is told; typing that leaves it alone doesn't disturb the properties tied to
    // stateChanged.
    const QString shown = message();
    change(form_);
    Q_EMIT formChanged();
    // An edit that makes the input pass takes the validation message away.
    if (message() != shown) {
        Q_EMIT stateChanged();
    }
}

void LobbyFormController::chooseGame(const QString& game)
{
    // Capturing by reference is sound here and in the setters below, since edit() calls the
    // function before it returns and doesn't keep it.
    edit([&](account::lobby::LobbyForm& form) { form.chooseGame(game.toStdString()); });
}

void LobbyFormController::chooseMode(const QString& mode)
{
    edit([&](account::lobby::LobbyForm& form) { form.setMode(mode.toStdString()); });
}

void LobbyFormController::chooseServer(const QString& server)
{
    edit([&](account::lobby::LobbyForm& form) { form.setServer(server.toStdString()); });
}

void LobbyFormController::chooseClient(const QString& client)
{
    edit([&](account::lobby::LobbyForm& form) { form.setClient(client.toStdString()); });
}

// Every edit is told back, so a field that took more than the rule keeps shows what was kept.

void LobbyFormController::editTitle(const QString& text)
{
    edit([&](account::lobby::LobbyForm& form) { form.setTitle(text.toStdString()); });
}

void LobbyFormController::editGameRoom(const QString& text)
{
    edit([&](account::lobby::LobbyForm& form) { form.setGameRoom(text.toStdString()); });
}

void LobbyFormController::editCapacity(const QString& text)
{
    edit([&](account::lobby::LobbyForm& form) { form.setCapacityText(text.toStdString()); });
}

void LobbyFormController::editNote(const QString& text)
{
    edit([&](account::lobby::LobbyForm& form) { form.setNote(text.toStdString()); });
}

void LobbyFormController::editPassword(const QString& text)
{
    edit([&](account::lobby::LobbyForm& form) { form.setPassword(text.toStdString()); });
}

void LobbyFormController::submit()
{
    // Checked here as well as in the button's binding, so a call made while the form is inactive,
    // or its session busy or replaced, has no effect.
    if (!enabled()) {
        return;
    }
    std::optional<core::json::Value> body = form_.submit();
    // Sent before the body is tested, so that a validation message left by submit() shows even
    // when nothing goes out.
    Q_EMIT stateChanged();
    // The session says how the save went; one that is still running takes no second tap.
    if (!body || work_ == nullptr || work_->busy()) {
        return;
    }
    // Body, revision and editing flag are fixed at the moment of the tap; edits made while the
    // save runs change form_ but not what is being sent.
    work_->start([session = session_, body = std::move(*body), revision = form_.revision(),
                     editing = form_.isEditing()] { return session->save(body, revision, editing); },
        [this](bool saved) {
            // Only a form still in front leads on to the room.
            if (saved && active_ && room_) {
                // room_ is a QPointer and turns null when the room is destroyed, so the check
                // above also covers a room that went away during the save.
                room_->saved();
            }
        });
}

void LobbyFormController::back()
{
    if (room_) {
        room_->closeForm();
    }
}

} // namespace account::ui::lobby
