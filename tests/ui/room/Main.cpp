#include "support/qt/OffscreenTests.h"

int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
