/*
 * Keeps what installMain returned for the destructor to reinstall, so nested instances must end in
 * reverse order of construction.
 */
#include "core/async/ScopedMainDispatcher.h"

#include "core/async/Dispatchers.h"

namespace core {

ScopedMainDispatcher::ScopedMainDispatcher(MainDispatcher& main)
    : previous_(Dispatchers::installMain(&main))
{
}

ScopedMainDispatcher::~ScopedMainDispatcher()
{
    Dispatchers::installMain(previous_);
}

} // namespace core
