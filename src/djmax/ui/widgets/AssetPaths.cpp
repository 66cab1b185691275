#include "djmax/ui/widgets/AssetPaths.h"

#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/Drawables.h"

namespace djmax::ui {

namespace {

const DirectoryResourceRoot& root()
{
    static const DirectoryResourceRoot shipped(DirectoryResourceRoot::defaultDirectory());
    return shipped;
}

} // namespace

QString AssetPaths::drawable(std::string_view name)
{
    for (const DrawableResource* drawable : drawables::ALL) {
        if (drawable->name == name) {
            return QString::fromStdString(root().pathOf(drawable->path()));
        }
    }
    return {};
}

QUrl AssetPaths::drawableUrl(std::string_view name)
{
    const QString path = drawable(name);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

} // namespace djmax::ui
