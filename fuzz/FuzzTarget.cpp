#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
