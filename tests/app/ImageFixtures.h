#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <string>

namespace app::testing {

/// `size` pixels of `fill`, encoded as PNG.
[[nodiscard]] QByteArray pngOf(QSize size, QColor fill);

/// A square PNG whose left-most column is `left` and the rest `rest`.
[[nodiscard]] QByteArray pngWithLeftColumn(int side, QColor left, QColor rest);

[[nodiscard]] inline std::string textOf(const QByteArray& bytes)
{
    return bytes.toStdString();
}

} // namespace app::testing
