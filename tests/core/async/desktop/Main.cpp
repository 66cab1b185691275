#include <gmock/gmock.h>

#include <QCoreApplication>

// The dispatcher under test is pumped by this thread's Qt event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
