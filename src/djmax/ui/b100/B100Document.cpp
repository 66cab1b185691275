#include "djmax/ui/b100/B100Document.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax::ui {

bool B100Document::operator==(const B100Document& other) const
{
    return file == other.file && width == other.width && height == other.height;
}

std::int32_t B100Document::hashCode() const
{
    return HashCode().add(file).add(width).add(height).value();
}

std::string B100Document::toString() const
{
    return TextForm("B100Document").field("file", file).field("width", width).field("height", height).str();
}

} // namespace djmax::ui
