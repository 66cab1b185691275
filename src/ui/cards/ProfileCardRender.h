#pragma once

#include "ui/cards/CardLayout.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <new>

namespace ui {
class B100Platform;
}

namespace cards {

class ProfileCardContext;
class CardTextMeasurer;

/// The memory budget would not hold a render: an out-of-memory failure of its own kind.
class CardBudgetExceeded : public std::bad_alloc {
public:
    [[nodiscard]] const char* what() const noexcept override { return "card budget"; }
};

/// What one render made: the on-screen preview, the PNG and the full pixel size.
struct ProfileCardResult {
    QImage preview;
    QByteArray png;
    QSize pixelSize;
};

/// The pixel size of a card: twice the layout's design size, or the design size when `smaller`.
[[nodiscard]] QSize cardPixelSize(CardLayout layout, bool smaller);

/// The bytes a render of `size` pixels needs: width × 8 × height plus 32 MiB.
[[nodiscard]] std::int64_t cardBytesNeeded(QSize size);

/// The size of the preview of an image of `size`: 1080 wide with its height in proportion (half up,
/// in single precision) when wider than 1080, else the image's own size.
[[nodiscard]] QSize cardPreviewSize(QSize size);

/// One render body, on a worker: checks the budget with `heldBytes` already held in the preview on
/// screen, draws, encodes the PNG and scales the preview. Throws CardBudgetExceeded when the budget
/// is short, what `draw` and the encoder throw, and the task's cancellation.
[[nodiscard]] ProfileCardResult renderProfileCard(QSize size, std::int64_t heldBytes, const CardTextMeasurer& measurer,
    ::ui::B100Platform& platform, const std::function<QImage(const ProfileCardContext&)>& draw);

} // namespace cards
