#include "support/qt/OffscreenTests.h"

#include <gmock/gmock.h>

#include <QGuiApplication>

namespace testing_support {

int runOffscreenTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace testing_support
