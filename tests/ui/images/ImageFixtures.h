#pragma once

#include "ui/images/ImageLoaders.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <string>

namespace images::testing {

/// `size` pixels of `fill`, encoded as PNG.
[[nodiscard]] QByteArray pngOf(QSize size, QColor fill);

/// A square PNG whose left-most column is `left` and the rest `rest`.
[[nodiscard]] QByteArray pngWithLeftColumn(int side, QColor left, QColor rest);

/// Builds image loaders that fetch from the test's loopback servers, trusting the test CA.
[[nodiscard]] ImageLoaders::Factory loopbackLoaderFactory();

[[nodiscard]] inline std::string textOf(const QByteArray& bytes)
{
    return bytes.toStdString();
}

} // namespace images::testing
