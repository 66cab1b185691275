#include "app/HomeStartupGate.h"

namespace app {

bool HomeStartupGate::claim()
{
    if (claimed_) {
        return false;
    }
    claimed_ = true;
    return true;
}

} // namespace app
