#include "ui/design/IconPaths.h"

#include <cstdlib>

namespace design {

std::string IconPaths::resourceDirectory()
{
    // The same folder the data layer reads its shipped files from, found the same way.
    const char* configured = std::getenv("SCORVANE_RESOURCES");
    if (configured != nullptr && *configured != '\0') {
        return configured;
    }
    return SCORVANE_RESOURCE_DIR;
}

QString IconPaths::icon(std::string_view name)
{
    static const std::string root = resourceDirectory();
    std::string path = root;
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    path.append("/icons/").append(name).append(".svg");
    return QString::fromStdString(path);
}

} // namespace design
