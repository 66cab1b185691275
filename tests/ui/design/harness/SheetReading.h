#pragma once

#include "support/qt/TextContrast.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QRectF>

#include <vector>

class QObject;

namespace design::testing {

/// What an open Sheet or ModalDialog shows: the scene rectangle of its surface, and every text
/// on it: those around its scrolling content once, those of the content as measured in frames
/// taken while it scrolls from the top to the end (a text counts in each frame it shows in). The
/// scroll position is put back afterwards.
struct SheetReading {
    QRectF surface;
    std::vector<testing_support::TextContrast> texts;

    /// The texts below `ratio`, described one a line; empty when every text reads.
    [[nodiscard]] std::string below(double ratio) const;
};

/// Reads `sheet` (a Sheet or ModalDialog of `scene`, open and settled).
[[nodiscard]] SheetReading readSheet(OffscreenScene& scene, QObject* sheet);

} // namespace design::testing
