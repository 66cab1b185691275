#include "djmax/ui/b100/B100RegionView.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/async/Dispatchers.h"
#include "djmax/ui/b100/B100Failures.h"
#include "djmax/ui/b100/B100ImageItems.h"
#include "djmax/ui/b100/B100RegionReader.h"
#include "ui/room/ScreenWork.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <new>
#include <utility>

namespace djmax::ui {

B100RegionView::B100RegionView(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

B100RegionView::~B100RegionView() = default;

void B100RegionView::makeWork()
{
    delete work_;
    work_ = nullptr;
    key_.reset();
    if (session_ == nullptr || session_->workScope() == nullptr) {
        return;
    }
    work_ = new ::ui::room::ScreenWork(*session_->workScope(), b100PreviewFailureTexts(), session_->report(), this);
    connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
        image_ = QImage();
        message_ = text;
        textureStale_ = true;
        update();
        Q_EMIT resultChanged();
    });
}

void B100RegionView::setSession(B100ExportSession* session)
{
    if (session == session_) {
        return;
    }
    if (session_ != nullptr) {
        disconnect(session_, nullptr, this, nullptr);
    }
    session_ = session;
    if (session_ != nullptr) {
        connect(session_, &B100ExportSession::changed, this, &B100RegionView::decode);
    }
    makeWork();
    Q_EMIT sourceChanged();
    decode();
}

void B100RegionView::setIndex(int index)
{
    if (index != index_) {
        index_ = index;
        Q_EMIT sourceChanged();
        decode();
    }
}

void B100RegionView::setTargetWidth(int targetWidth)
{
    if (targetWidth != targetWidth_) {
        targetWidth_ = targetWidth;
        Q_EMIT sourceChanged();
        decode();
    }
}

QString B100RegionView::description() const
{
    return index_ == 0 ? B100Texts::wholeImage() : QString();
}

void B100RegionView::componentComplete()
{
    QQuickItem::componentComplete();
    decode();
}

void B100RegionView::decode()
{
    if (!isComponentComplete() || session_ == nullptr || !session_->document() || work_ == nullptr) {
        return;
    }
    // The worker gets its own copy of what it reads; nothing it touches changes under it.
    const B100Document document = *session_->document();
    const Key key { document.file, index_, targetWidth_ };
    if (key_ == key) {
        return;
    }
    key_ = key;
    const std::int32_t top = index_ * kB100PreviewRows;
    const std::int32_t rows = std::min(kB100PreviewRows, document.height - top);
    if (index_ < 0 || rows < 1) {
        work_->cancel();
        return;
    }
    work_->start([document, top, rows, target = targetWidth_] { return readB100Region(document, top, rows, target); },
        [this](QImage image) { show(std::move(image)); });
}

void B100RegionView::show(QImage image)
{
    image_ = std::move(image);
    message_.clear();
    textureStale_ = true;
    update();
    Q_EMIT resultChanged();
}

QSGNode* B100RegionView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        textureStale_ = true;
    }
    if (textureStale_) {
        node->setTexture(window()->createTextureFromImage(image_));
        textureStale_ = false;
    }
    node->setRect(boundingRect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}

} // namespace djmax::ui
