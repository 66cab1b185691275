#pragma once

namespace design {

/// The font size a one-line value is drawn at: from `start` down by one until the text fits
/// or `smallest` is reached, as repeated layout passes would settle.
template <typename Fits> [[nodiscard]] int fitFontSize(int start, int smallest, Fits&& fits)
{
    int size = start;
    while (size > smallest && !fits(size)) {
        --size;
    }
    return size;
}

} // namespace design
