#include "djmax/ui/b100/B100RegionView.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/b100/B100ImageItems.h"
#include "djmax/ui/b100/B100RegionReader.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <new>
#include <utility>

namespace djmax::ui {

B100RegionView::B100RegionView(QQuickItem* parent)
    : QQuickItem(parent)
    // A decode reports its own failures to the region; nothing reaches here but bugs.
    , scope_([](std::exception_ptr) {})
{
    setFlag(ItemHasContents, true);
}

B100RegionView::~B100RegionView()
{
    scope_.cancel();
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
    return index_ == 0 ? QStringLiteral("B100成绩图") : QString();
}

void B100RegionView::componentComplete()
{
    QQuickItem::componentComplete();
    decode();
}

void B100RegionView::decode()
{
    if (!isComponentComplete() || session_ == nullptr || !session_->document()) {
        return;
    }
    // The worker gets its own copy of what it reads; nothing it touches changes under it.
    const B100Document document = *session_->document();
    const Key key { document.file, index_, targetWidth_ };
    if (key_ == key) {
        return;
    }
    key_ = key;
    if (job_) {
        job_->cancel();
    }
    const std::int32_t top = index_ * kB100PreviewRows;
    const std::int32_t rows = std::min(kB100PreviewRows, document.height - top);
    if (index_ < 0 || rows < 1) {
        return;
    }
    const std::uint64_t generation = ++generation_;
    job_ = scope_.launch(core::Dispatchers::io(),
        [self = QPointer<B100RegionView>(this), generation, document, top, rows, target = targetWidth_] {
            QImage image;
            QString message;
            try {
                image = readB100Region(document, top, rows, target);
            } catch (const std::bad_alloc&) {
                message = QStringLiteral("预览内存不足，可缩小预览后重试");
            } catch (const std::exception&) {
                message = QStringLiteral("预览暂不可用，可重新生成");
            }
            core::Dispatchers::main().post([self, generation, image = std::move(image), message]() mutable {
                if (self != nullptr) {
                    self->show(generation, std::move(image), message);
                }
            });
        });
}

void B100RegionView::show(std::uint64_t generation, QImage image, QString message)
{
    if (generation != generation_) {
        return;
    }
    image_ = std::move(image);
    message_ = std::move(message);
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
