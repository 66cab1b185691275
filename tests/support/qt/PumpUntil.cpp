#include "support/qt/PumpUntil.h"

#include "support/WaitLimit.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace testing_support {

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > waitLimit(timeout).count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace testing_support
