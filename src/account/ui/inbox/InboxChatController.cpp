#include "account/ui/inbox/InboxChatController.h"

#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxSession.h"
#include "account/inbox/InboxTexts.h"
#include "account/ui/inbox/InboxItems.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/PrimitiveContent.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/Clipboard.h"
#include "ui/platform/PlatformTexts.h"

#include <algorithm>

namespace account::ui::inbox {

namespace {

using account::inbox::InboxId;

constexpr std::int64_t READ_DELAY_MILLIS = 250;
constexpr std::int64_t ANCHOR_DELAY_MILLIS = 350;
constexpr std::int32_t LIMIT_STEP = 40;
// The newest message is "in view" while the list rests this close to it.
constexpr int NEWEST_INDEX = 1;
constexpr int NEWEST_OFFSET = 31;

std::string textOf(const core::json::Value& object, std::string_view name)
{
    const core::json::Value* member = object.isObject() ? object.find(name) : nullptr;
    const std::optional<std::string_view> content
        = member != nullptr ? core::json::primitiveContent(*member) : std::nullopt;
    return content ? std::string(*content) : std::string();
}

} // namespace

InboxChatController::InboxChatController(QObject* parent)
    : QObject(parent)
    , main_(&core::Dispatchers::main())
{
    rebuild();
}

InboxChatController::~InboxChatController()
{
    readDelay_.cancel();
    anchorDelay_.cancel();
    if (positioned_) {
        storeAnchor(true);
    }
}

account::inbox::InboxSession* InboxChatController::session() const
{
    return room_ != nullptr ? room_->session().get() : nullptr;
}

void InboxChatController::setRoom(InboxRoom* room)
{
    if (room_ == room) {
        return;
    }
    disconnect(roomFeed_);
    room_ = room;
    if (room != nullptr) {
        roomFeed_ = connect(room, &InboxRoom::sessionChanged, this, &InboxChatController::rebuild);
    }
    Q_EMIT roomChanged();
    rebuild();
}

void InboxChatController::setKind(const QString& kind)
{
    if (kind_ != kind.toStdString()) {
        kind_ = kind.toStdString();
        Q_EMIT roomChanged();
        rebuild();
    }
}

void InboxChatController::setActive(bool active)
{
    if (active_ != active) {
        active_ = active;
        Q_EMIT activeChanged();
        Q_EMIT stateChanged();
        scheduleReads();
    }
}

QString InboxChatController::title() const
{
    const std::string_view title = account::inbox::conversationTitle(kind_);
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString InboxChatController::notice() const
{
    const std::optional<std::string> text = session() != nullptr ? session()->notice().value() : std::nullopt;
    return text ? QString::fromStdString(*text) : QString();
}

bool InboxChatController::refreshing() const
{
    return session() != nullptr && session()->refreshing().value();
}

void InboxChatController::rebuild()
{
    account::inbox::InboxSession* current = session();
    InboxChatView view;
    view.kind = kind_;
    view.shownLimit = shownLimit_;
    std::shared_ptr<const account::inbox::InboxCacheState> state;
    if (current != nullptr) {
        state = current->state().value();
        rows_ = account::inbox::InboxSession::rowsOf(*state, kind_);
        view.loaded = current->loaded().value();
        view.idle = current->idle();
        view.loadingOlder = current->loadingOlder().value();
        const auto* marker = account::inbox::lookup(state->before, kind_);
        view.olderAtService = marker != nullptr && marker->has_value();
        view.bodies = current->bodies().value();
        view.missing = current->missingBodies().value();
    } else {
        rows_.clear();
    }
    view.rows = rows_;
    items_.apply(inboxChatItems(view));
    Q_EMIT stateChanged();
    Q_EMIT dialogsChanged();
    if (current == nullptr) {
        return;
    }
    tryPosition();
    if (positioned_) {
        followNewest();
    }
    askBodies();
    if (view.bodies.get() != bodiesSeen_) {
        bodiesSeen_ = view.bodies.get();
        scheduleReads();
    }
}

void InboxChatController::tryPosition()
{
    account::inbox::InboxSession* current = session();
    if (positioned_ || positioning_ || current == nullptr || !current->loaded().value()) {
        return;
    }
    const std::shared_ptr<const account::inbox::InboxCacheState> state = current->state().value();
    if (!state->isInitialized(kind_)) {
        return;
    }
    const account::inbox::InboxAnchor* anchor = account::inbox::lookup(state->anchors, kind_);
    const std::int32_t limit = std::max(LIMIT_STEP, anchor != nullptr ? anchor->limit : LIMIT_STEP);
    if (limit != shownLimit_) {
        shownLimit_ = limit;
        rebuild();
        return;
    }
    const std::size_t shown = std::min(rows_.size(), static_cast<std::size_t>(shownLimit_));
    std::optional<std::size_t> target;
    bool found = false;
    for (std::size_t p = 0; anchor != nullptr && p < shown; ++p) {
        if (rows_[p].id.view() == anchor->id) {
            target = p;
            found = true;
            break;
        }
    }
    for (std::size_t p = shown; !target && p > 0; --p) {
        if (account::inbox::isUnread(*rows_[p - 1].row)) {
            target = p - 1;
        }
    }
    if (shown == 0) {
        positioned_ = true;
        newestId_.reset();
        Q_EMIT stateChanged();
        scheduleReads();
        return;
    }
    positioning_ = true;
    Q_EMIT positionRequested(chatItemIndex(rows_, shown, target.value_or(0)), found ? anchor->offset : 0);
}

void InboxChatController::positionDone()
{
    if (!positioning_) {
        return;
    }
    positioning_ = false;
    positioned_ = true;
    newestId_ = rows_.empty() ? std::nullopt : std::optional(rows_.front().id.str());
    Q_EMIT stateChanged();
    scheduleReads();
    scheduleAnchor();
}

void InboxChatController::followNewest()
{
    const std::optional<std::string> current = rows_.empty() ? std::nullopt : std::optional(rows_.front().id.str());
    if (current && newestId_ && *current != *newestId_) {
        if (firstIndex_ <= NEWEST_INDEX && firstOffset_ <= NEWEST_OFFSET) {
            Q_EMIT scrollToNewestRequested(true);
        } else if (!hasNewer_) {
            hasNewer_ = true;
            Q_EMIT stateChanged();
        }
    }
    newestId_ = current;
}

void InboxChatController::askBodies()
{
    account::inbox::InboxSession* current = session();
    if (current == nullptr) {
        return;
    }
    const std::shared_ptr<const account::inbox::InboxCacheState> state = current->state().value();
    auto key = std::make_tuple(visibleIds_, state->cursor, state->initialized);
    if (askedBodies_ && *askedBodies_ == key) {
        return;
    }
    askedBodies_ = std::move(key);
    current->visible(visibleIds_);
}

void InboxChatController::scheduleReads()
{
    readDelay_.cancel();
    if (!active_ || !positioned_ || session() == nullptr) {
        return;
    }
    // What only passes by during a fling is not read.
    readDelay_ = main_->postDelayed(READ_DELAY_MILLIS, [this] { markReads(); });
}

void InboxChatController::markReads()
{
    account::inbox::InboxSession* current = session();
    if (current == nullptr) {
        return;
    }
    const std::shared_ptr<const account::inbox::InboxCacheState> state = current->state().value();
    const std::shared_ptr<const account::inbox::InboxBodies> bodies = current->bodies().value();
    std::vector<std::string> selected;
    for (const std::string& text : visibleIds_) {
        const std::optional<InboxId> id = InboxId::of(text);
        if (!id || std::find(selected.begin(), selected.end(), text) != selected.end()) {
            continue;
        }
        const account::inbox::InboxRow* row = state->rows.find(*id);
        if (row != nullptr && account::inbox::isUnread(**row) && !account::inbox::isRetracted(**row)
            && !account::inbox::isHidden(**row) && account::inbox::bodyOf(*bodies, *id) != nullptr
            && !state->isPending(*id)) {
            selected.push_back(text);
        }
    }
    if (!selected.empty()) {
        current->markVisible(std::move(selected));
    }
}

void InboxChatController::reportLayout(const QStringList& keys, int firstIndex, int firstOffset)
{
    std::vector<std::string> ids;
    for (const QString& key : keys) {
        if (key.startsWith(QStringLiteral("m:"))) {
            ids.push_back(key.mid(2).toStdString());
        }
    }
    if (ids != visibleIds_) {
        visibleIds_ = std::move(ids);
        askBodies();
        scheduleReads();
    }
    if (firstIndex != firstIndex_ || firstOffset != firstOffset_) {
        firstIndex_ = firstIndex;
        firstOffset_ = firstOffset;
        if (positioned_) {
            scheduleAnchor();
        }
    }
}

void InboxChatController::scheduleAnchor()
{
    anchorDelay_.cancel();
    anchorDelay_ = main_->postDelayed(ANCHOR_DELAY_MILLIS, [this] { storeAnchor(false); });
}

void InboxChatController::storeAnchor(bool leaving)
{
    account::inbox::InboxSession* current = session();
    const QList<design::KeyedItem>& items = items_.items();
    if (current == nullptr || firstIndex_ < 0 || firstIndex_ >= items.size()) {
        return;
    }
    const QString& key = items[firstIndex_].key;
    // Day labels and the older-history item are no place to come back to.
    if (key.startsWith(QStringLiteral("m:"))) {
        current->anchor(kind_, key.mid(2).toStdString(), firstOffset_, shownLimit_, leaving);
    }
}

void InboxChatController::showOlder()
{
    const bool heldAll = rows_.size() <= static_cast<std::size_t>(shownLimit_);
    shownLimit_ += LIMIT_STEP;
    rebuild();
    if (heldAll && session() != nullptr) {
        session()->more(kind_);
    }
}

void InboxChatController::showNewest()
{
    if (hasNewer_) {
        hasNewer_ = false;
        Q_EMIT stateChanged();
    }
    Q_EMIT scrollToNewestRequested(true);
}

void InboxChatController::refresh()
{
    if (active_ && room_ != nullptr) {
        room_->refresh();
    }
}

void InboxChatController::setDialogs(std::optional<std::string> selected, std::optional<std::string> remove)
{
    if (selected != selectedId_ || remove != deleteId_) {
        selectedId_ = std::move(selected);
        deleteId_ = std::move(remove);
        Q_EMIT dialogsChanged();
    }
}

void InboxChatController::openActions(const QString& id)
{
    setDialogs(id.toStdString(), std::nullopt);
}

void InboxChatController::closeActions()
{
    setDialogs(std::nullopt, deleteId_);
}

bool InboxChatController::copyAvailable() const
{
    account::inbox::InboxSession* current = session();
    const std::optional<InboxId> id = selectedId_ ? InboxId::of(*selectedId_) : std::nullopt;
    if (current == nullptr || !id) {
        return false;
    }
    const account::inbox::InboxRow* row = current->state().value()->rows.find(*id);
    return row != nullptr && !account::inbox::isRetracted(**row)
        && account::inbox::bodyOf(*current->bodies().value(), *id) != nullptr;
}

void InboxChatController::copySelected()
{
    if (!copyAvailable() || room_ == nullptr) {
        return;
    }
    const InboxId id = *InboxId::of(*selectedId_);
    const account::inbox::InboxRow row = *session()->state().value()->rows.find(id);
    const core::json::Value body = *account::inbox::bodyOf(*session()->bodies().value(), id);
    room_->clipboard().setText(textOf(*row, "title") + "\n" + textOf(body, "body"));
    room_->messages().send(::ui::PlatformTexts::copied().toStdString());
    setDialogs(std::nullopt, deleteId_);
}

void InboxChatController::askDelete()
{
    if (selectedId_ && writeEnabled()) {
        setDialogs(std::nullopt, selectedId_);
    }
}

void InboxChatController::confirmDelete()
{
    if (!deleteId_ || !writeEnabled()) {
        return;
    }
    const std::string id = *deleteId_;
    setDialogs(selectedId_, std::nullopt);
    session()->deleteMessage(id);
}

void InboxChatController::cancelDelete()
{
    setDialogs(selectedId_, std::nullopt);
}

void InboxChatController::retryBody(const QString& id)
{
    if (session() != nullptr && writeEnabled()) {
        session()->retryBody(id.toStdString());
    }
}

void InboxChatController::openSong(int song)
{
    if (room_ != nullptr) {
        room_->openSong(song);
    }
}

} // namespace account::ui::inbox
