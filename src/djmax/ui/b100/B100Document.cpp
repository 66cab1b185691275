/*
 * Equality, hash and text form of a finished document, built from path and size. The path is
 * compared as text, so two spellings of one file's path count as different documents.
 */
#include "djmax/ui/b100/B100Document.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax::ui {

bool B100Document::operator==(const B100Document& other) const
{
    return file == other.file && width == other.width && height == other.height;
}

std::int32_t B100Document::hashCode() const
{
    return core::HashCode().add(file).add(width).add(height).value();
}

std::string B100Document::toString() const
{
    return core::TextForm("B100Document").field("file", file).field("width", width).field("height", height).str();
}

} // namespace djmax::ui
