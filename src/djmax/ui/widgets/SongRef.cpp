#include "djmax/ui/widgets/SongRef.h"

#include "djmax/ui/widgets/DomainValues.h"

namespace djmax::ui {

const Song* songValue(const QVariant& value)
{
    if (const auto* ref = domainValue<SongRef>(value)) {
        return ref->song;
    }
    return domainValue<Song>(value);
}

} // namespace djmax::ui
