#include "djmax/ui/design/TransientMessages.h"

namespace djmax::ui {

TransientMessages& TransientMessages::shared()
{
    static TransientMessages messages;
    return messages;
}

} // namespace djmax::ui
