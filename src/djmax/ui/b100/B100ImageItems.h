#pragma once

#include "djmax/ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>

namespace djmax::ui {

struct B100Document;
class B100ExportSession;

/// Rows of a preview region.
inline constexpr std::int32_t kB100PreviewRows = 1024;

/// The preview regions of a document, 1024 rows each, keyed "b100-region:<file name>:<index>" so a
/// new document never reuses an older one's items. Kind "region"; payload: index, top, rows and the
/// strip's height per unit of width (rows ÷ the document's width).
[[nodiscard]] QList<KeyedItem> b100DocumentItems(const B100Document& document);

/// The items of the B100 image page: the options ("options"); then the progress ("progress", with its
/// status text) while the export is busy, else its failure ("error", with the text) when there is one;
/// then, with a document and nothing busy, the size line ("size", with its text), the zoom bar
/// ("zoom", key "b100-zoom") and the document's regions.
[[nodiscard]] QList<KeyedItem> b100ImageItems(const B100ExportSession& session);

} // namespace djmax::ui
