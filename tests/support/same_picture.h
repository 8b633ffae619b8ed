// Two pictures held against each other, their colours pixel by pixel. A
// difference is told in a line: the sizes where they differ, else the first
// pixel that differs, with both colours, and how many pixels differ. A picture
// printed whole, as GoogleTest prints an object it does not know, fills
// megabytes.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QString>

#include <string>

namespace picture_words {

inline std::string size_of(const QImage& image) {
    return image.isNull() ? "no picture" : std::to_string(image.width()) + "×" + std::to_string(image.height());
}

inline std::string colour_of(QRgb rgb) { return QColor(rgb).name().toStdString(); }

}  // namespace picture_words

// Whether `got` shows what `want` shows, whatever the pictures' formats.
inline testing::AssertionResult same_picture(const QImage& got, const QImage& want) {
    if (got.size() != want.size() || got.isNull() != want.isNull())
        return testing::AssertionFailure() << "the picture is " << picture_words::size_of(got) << ", "
                                           << picture_words::size_of(want) << " expected";
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* row_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* row_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (((row_a[x] ^ row_b[x]) & 0xFFFFFFu) == 0) continue;
            if (differing++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " of the " << picture_words::size_of(got)
                                       << " pixels differ, the first at (" << first_x << ", " << first_y << "): "
                                       << picture_words::colour_of(a.pixel(first_x, first_y)) << ", "
                                       << picture_words::colour_of(b.pixel(first_x, first_y)) << " expected";
}
