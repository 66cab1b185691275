#include "djmax/ui/widgets/DomainValues.h"

#include "djmax/data/ResourceData.h"

namespace djmax::ui {

const ResourceData& resourceDataOf(const QVariant& resources)
{
    static const ResourceData kEmpty;
    const SharedResourceData* shared = domainValue<SharedResourceData>(resources);
    return shared != nullptr && *shared ? **shared : kEmpty;
}

} // namespace djmax::ui
