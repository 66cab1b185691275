#pragma once

#include "djmax/ui/b100/B100Entry.h"

#include <span>

namespace djmax::ui {

struct B100Canvas;
struct B100Look;
struct B100Scene;

/// Draws one half of the board into the canvas's band: its heading (label, name, the subtotal and
/// entry line on the right, a separator) and, five to a row, the cells that reach the band. The BASIC
/// half stands at the layout's header height, the NEW half at its fresh top. Checks the running
/// task's cancellation before each entry.
void drawB100Half(
    B100Canvas& canvas, const B100Scene& scene, const B100Look& look, std::span<const B100Entry> entries, bool isNew);

} // namespace djmax::ui
