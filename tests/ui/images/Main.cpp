#include "support/qt/OffscreenTests.h"

// Qt's image readers are plugins, found through the application object.
int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
