#pragma once

#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <string>

class QImage;

namespace testing_support {

/// A theme and a window size a page is drawn in.
struct Look {
    const char* name;
    bool dark;
    QSize size;
};

/// Both themes in a `narrow` and in a `wide` window: the four looks a page is checked in.
constexpr std::array<Look, 4> everyLook(QSize narrow, QSize wide)
{
    return { {
        { "dark-narrow", true, narrow },
        { "light-narrow", false, narrow },
        { "dark-wide", true, wide },
        { "light-wide", false, wide },
    } };
}

/// A look's name as the name of a parameterised test, which takes letters, digits and '_' only.
[[nodiscard]] std::string lookName(const ::testing::TestParamInfo<Look>& info);

/// Keeps `frame` as `fileName` in the folder SCORVANE_RENDER_DIR names, for a look by eye; does
/// nothing when it names none.
void keepRender(const QImage& frame, const QString& fileName);

} // namespace testing_support
