#pragma once

namespace testing_support {

/// Runs the executable's tests under a QGuiApplication, which views, images and QML need, on
/// the offscreen platform unless QT_QPA_PLATFORM names another: the tests run without a display.
int runOffscreenTests(int argc, char** argv);

} // namespace testing_support
