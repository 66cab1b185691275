/*
 * Joins a picture's name and extension into its identity and its relative path.
 */
#include "djmax/data/Drawables.h"

namespace djmax {

std::string DrawableResource::id() const
{
    return "drawable:" + std::string(name);
}

std::string DrawableResource::path() const
{
    std::string path = "drawable/";
    path.append(name).append(extension);
    return path;
}

} // namespace djmax
