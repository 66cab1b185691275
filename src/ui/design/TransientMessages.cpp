/*
 * Gives senders and host one channel, built thread-safely on first call.
 */
#include "ui/design/TransientMessages.h"

namespace design {

TransientMessages& TransientMessages::shared()
{
    static TransientMessages messages;
    return messages;
}

} // namespace design
