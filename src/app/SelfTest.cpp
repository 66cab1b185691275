#include "app/SelfTest.h"

#include "core/Failure.h"

#include <cstdio>

namespace app {

namespace {

SelfTest* active = nullptr;

} // namespace

SelfTest::SelfTest()
{
    core::check(active == nullptr);
    active = this;
    previous_ = qInstallMessageHandler(&SelfTest::handle);
}

SelfTest::~SelfTest()
{
    qInstallMessageHandler(previous_);
    active = nullptr;
}

int SelfTest::verdict(bool rootLoaded) const
{
    if (rootLoaded && problems_.isEmpty()) {
        std::fputs("self-test passed\n", stderr);
        return 0;
    }
    if (!rootLoaded) {
        std::fputs("self-test failed: the root did not load\n", stderr);
    }
    for (const QString& problem : problems_) {
        std::fprintf(stderr, "self-test failed: %s\n", qUtf8Printable(problem));
    }
    return 1;
}

void SelfTest::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (active != nullptr) {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            active->problems_.append(message);
        }
        if (active->previous_ != nullptr) {
            active->previous_(type, context, message);
            return;
        }
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace app
