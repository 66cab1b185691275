#include "djmax/ui/widgets/ClassStyleStore.h"

#include "core/Failure.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/data/DirectoryResourceRoot.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace djmax::ui {

ClassStyleStore::ClassStyleStore()
    : QObject(QCoreApplication::instance())
{
}

ClassStyleStore& ClassStyleStore::shared()
{
    static ClassStyleStore* store = [] {
        auto* made = new ClassStyleStore();
        made->start();
        return made;
    }();
    return *store;
}

void ClassStyleStore::start()
{
    QPointer<ClassStyleStore> self(this);
    QThreadPool::globalInstance()->start([self] {
        auto styles = std::make_shared<const ClassStyles>([] {
            try {
                return ClassStyles::load(DirectoryResourceRoot(DirectoryResourceRoot::defaultDirectory()));
            } catch (const core::Failure& failure) {
                qWarning("DJ CLASS colours unavailable: %s", failure.what());
                return ClassStyles();
            }
        }());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, styles] {
                if (self) {
                    self->styles_ = styles;
                    Q_EMIT self->ready();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace djmax::ui
