/*
 * Sizes a card and runs one render from budget check to finished result. The budget is checked
 * before anything is drawn, and cancellation is looked for between the long steps. The PNG is
 * encoded from the full-size image; only the preview is scaled down.
 */
#include "ui/cards/ProfileCardRender.h"

#include "core/async/CurrentJob.h"
#include "ui/cards/ProfileCardContext.h"
#include "ui/export/B100Platform.h"
#include "ui/export/ImageAllocation.h"

#include <QPainter>

#include <cmath>

namespace cards {

namespace {

constexpr std::int64_t kReserveBytes = 33'554'432;
constexpr int kPreviewWidth = 1080;

} // namespace

QSize cardPixelSize(CardLayout layout, bool smaller)
{
    const int factor = smaller ? 1 : 2;
    return { cardLayoutWidth(layout) * factor, cardLayoutHeight(layout) * factor };
}

std::int64_t cardBytesNeeded(QSize size)
{
    // Widening the first factor makes the whole product 64-bit. 2160 by 2880 needs 49,766,400
    // bytes plus the reserve, 83,320,832 in all.
    return static_cast<std::int64_t>(size.width()) * 8 * size.height() + kReserveBytes;
}

QSize cardPreviewSize(QSize size)
{
    if (size.width() <= kPreviewWidth) {
        return size;
    }
    const std::int32_t product = size.height() * kPreviewWidth;
    // 3840 by 2161 gives 607.78, so the preview is 1080 by 608.
    const float height = static_cast<float>(product) / static_cast<float>(size.width());
    return { kPreviewWidth, static_cast<int>(std::floor(height + 0.5f)) };
}

ProfileCardResult renderProfileCard(QSize size, std::int64_t heldBytes, const CardTextMeasurer& measurer,
    ::ui::B100Platform& platform, const std::function<QImage(const ProfileCardContext&)>& draw)
{
    core::ensureActive();
    if (cardBytesNeeded(size) > platform.memoryBudget(heldBytes)) {
        throw CardBudgetExceeded();
    }
    const QImage image = ::ui::requireImage(draw(ProfileCardContext(size, measurer, platform)));
    core::ensureActive();
    QByteArray png = platform.png(image);
    core::ensureActive();
    // Taken from the image actually drawn, not from the requested size.
    const QSize previewSize = cardPreviewSize(image.size());
    // QImage shares its pixels, so a card that needs no scaling serves as its own preview without
    // a copy.
    QImage preview = image;
    if (previewSize != image.size()) {
        preview = ::ui::newImage(previewSize, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::transparent);
        QPainter painter(&preview);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(previewSize)), image);
    }
    return { std::move(preview), std::move(png), image.size() };
}

} // namespace cards
