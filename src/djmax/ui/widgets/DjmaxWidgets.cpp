#include "djmax/ui/widgets/DjmaxWidgets.h"

#include <QQmlEngine>

namespace djmax::ui {

DjmaxWidgets::DjmaxWidgets(QObject* parent)
    : QObject(parent)
{
}

DjmaxWidgets* DjmaxWidgets::of(QQmlEngine& engine)
{
    // Kept on the engine, as PlatformUi is, so the shell can fill it before the module is imported.
    auto* widgets = engine.findChild<DjmaxWidgets*>(QString(), Qt::FindDirectChildrenOnly);
    if (widgets == nullptr) {
        widgets = new DjmaxWidgets(&engine);
        QJSEngine::setObjectOwnership(widgets, QJSEngine::CppOwnership);
    }
    return widgets;
}

void DjmaxWidgets::setArchiveBaseUrl(const QString& url)
{
    if (url != archiveBaseUrl_) {
        archiveBaseUrl_ = url;
        Q_EMIT archiveBaseUrlChanged();
    }
}

} // namespace djmax::ui
