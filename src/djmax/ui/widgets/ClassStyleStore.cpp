#include "djmax/ui/widgets/ClassStyleStore.h"

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/data/ResourceRoot.h"

#include <QPointer>

#include <utility>

namespace djmax::ui {

ClassStyleStore::ClassStyleStore(
    std::shared_ptr<const ResourceRoot> resources, core::Scope::FailureHandler onFailure, QObject* parent)
    : QObject(parent)
    , scope_(std::move(onFailure))
{
    const QPointer<ClassStyleStore> self(this);
    scope_.launch(core::Dispatchers::io(), [self, resources = std::move(resources)] {
        auto styles = std::make_shared<const ClassStyles>([&] {
            try {
                return ClassStyles::load(*resources);
            } catch (const core::Failure& failure) {
                qWarning("DJ CLASS colours unavailable: %s", failure.what());
                return ClassStyles();
            }
        }());
        core::Dispatchers::main().post([self, styles] {
            if (self) {
                self->styles_ = styles;
                Q_EMIT self->ready();
            }
        });
    });
}

} // namespace djmax::ui
