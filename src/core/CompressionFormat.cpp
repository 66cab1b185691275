#include "core/CompressionFormat.h"

#include "core/Failure.h"

namespace core {

int zlibWindowBits(CompressionFormat format)
{
    switch (format) {
    case CompressionFormat::Raw:
        return -15;
    case CompressionFormat::Zlib:
        return 15;
    case CompressionFormat::Gzip:
        return 15 + 16;
    }
    throw InvalidArgument();
}

} // namespace core
