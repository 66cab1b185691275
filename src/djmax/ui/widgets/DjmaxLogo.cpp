#include "djmax/ui/widgets/DjmaxLogo.h"

#include "djmax/ui/widgets/AssetPaths.h"

namespace djmax::ui {

DjmaxLogo::DjmaxLogo(QObject* parent)
    : QObject(parent)
{
}

QUrl DjmaxLogo::source() const
{
    return AssetPaths::drawableUrl("djmax_logo");
}

} // namespace djmax::ui
