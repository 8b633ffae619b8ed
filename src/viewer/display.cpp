/*
 * Draws in memory on 32-bit images and hands over finished frames. Lines and box outlines go
 * through one clipped pixel write, text through QPainter, and both kinds of blit through one
 * copying routine. The display's init makes the surfaces, drawing fills them, and a flip copies
 * the back buffer into the shown picture and then notifies the listener.
 */
#include "viewer/display.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The top byte is forced to 0xFF, as Format_RGB32 expects, so 0x123456 becomes 0xFF123456.
QRgb to_rgb(Colour c) { return 0xFF000000u | (c & 0xFFFFFFu); }

}  // namespace

void Surface::create(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(to_rgb(0));
    fore_ = fill_ = 0;
    locked_ = false;
}

// The colours stay as they were; only create sets them back to black.
void Surface::reset() {
    image_ = QImage();
    locked_ = false;
}

void Surface::set_locked_pixel(int x, int y, Colour c) {
    // A null image has width and height 0, so every point is turned away here before scanLine is
    // reached.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = to_rgb(c);
}

Colour Surface::pixel(int x, int y) const {
    // A point outside reads as 0, the same as a black pixel.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFFu;
}

// The right and bottom edges are exclusive: with x1 = 10 and x2 = 20 the outline stands at columns
// 10 and 19 and the fill covers 11 to 18.
void Surface::draw_box(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The inside, clipped to the surface, row by row.
    const int cx1 = std::max(x1 + 1, 0), cx2 = std::min(x2 - 1, image_.width());
    const QRgb fill = to_rgb(fill_);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, image_.height()); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = cx1; x < cx2; ++x) row[x] = fill;
    }
    // The outline.
    for (int x = x1; x < x2; ++x) {
        set_locked_pixel(x, y1, fore_);
        set_locked_pixel(x, y2 - 1, fore_);
    }
    for (int y = y1; y < y2; ++y) {
        set_locked_pixel(x1, y, fore_);
        set_locked_pixel(x2 - 1, y, fore_);
    }
}

void Surface::draw_line(int x1, int y1, int x2, int y2) {
    // Bresenham's walk; the last point is left out, as the platform's line
    // drawing did, so a line of length 0 draws nothing.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        set_locked_pixel(x, y, fore_);
        int e2 = 2 * err;
        // Both tests use the same e2, so one pass can step diagonally. From (0,0) to (3,1) the
        // points drawn are (0,0), (1,0) and (2,1).
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Surface::draw_text(int x, int y, const std::string& utf8) {
    if (image_.isNull() || utf8.empty()) return;
    QPainter painter(&image_);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(to_rgb(fore_)));
    // The added abs(x) keeps the box reaching past the right edge even when the text starts left
    // of the surface.
    QRect box(x, y, image_.width() + std::abs(x) + 1000, 20);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

namespace {

// Copies src_rect of src into dest of dst, leaving out the key colour when one is
// given. Equal sizes copy pixel for pixel (the frames' case); other sizes stretch.
void copy_rect(QImage& dst, PixelRect dest, const Surface& src, PixelRect src_rect, const QRgb* key) {
    // Empty rectangles stop here, which also keeps the stretch below from dividing by zero.
    if (dest.width() <= 0 || dest.height() <= 0 || src_rect.width() <= 0 || src_rect.height() <= 0) return;
    const QImage& from = src.image();
    const bool same_size = dest.width() == src_rect.width() && dest.height() == src_rect.height();
    // Only the loop bounds are clipped; source positions still count from the unclipped corner.
    // With dest.left = -5 and equal sizes, the first column drawn takes source column
    // src_rect.left + 5.
    const int y_begin = std::max(dest.top, 0), y_end = std::min(dest.bottom, dst.height());
    const int x_begin = std::max(dest.left, 0), x_end = std::min(dest.right, dst.width());
    for (int y = y_begin; y < y_end; ++y) {
        // Stretching picks one source row without blending: from 10 rows to 20, row 7 reads row 7
        // * 10 / 20 = 3.
        int sy = same_size ? src_rect.top + (y - dest.top)
                           : src_rect.top + (y - dest.top) * src_rect.height() / dest.height();
        if (sy < 0 || sy >= from.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = x_begin; x < x_end; ++x) {
            int sx = same_size ? src_rect.left + (x - dest.left)
                               : src_rect.left + (x - dest.left) * src_rect.width() / dest.width();
            if (sx < 0 || sx >= from.width()) continue;
            QRgb c = in[sx] | 0xFF000000u;
            // The key is compared without the top byte, which the line above has set.
            if (key && (c & 0xFFFFFFu) == *key) continue;
            out[x] = c;
        }
    }
}

}  // namespace

void Surface::blt(PixelRect dest, const Surface& src, PixelRect src_rect) {
    copy_rect(image_, dest, src, src_rect, nullptr);
}

void Surface::blt_colour_key(PixelRect dest, const Surface& src, PixelRect src_rect, Colour key) {
    const QRgb k = key & 0xFFFFFFu;
    copy_rect(image_, dest, src, src_rect, &k);
}

bool FullScreenDisplay::directdraw_init_fullscreen(int wid, int hei, int col) {
    // A refused size returns before anything changes, so an earlier display stays usable.
    if (wid <= 0 || hei <= 0 || wid > kMaxSide || hei > kMaxSide) return false;
    width_ = wid;
    height_ = hei;
    depth_ = col;
    back_buffer.create(wid, hei);
    wheel_surface.create(hei, hei);
    picture_surface.create(wid, hei);
    shown = QImage(wid, hei, QImage::Format_RGB32);
    shown.fill(to_rgb(0));
    open_ = true;
    return true;
}

void FullScreenDisplay::directdraw_flip() {
    if (!open_) return;
    // A deep copy, so drawing the next frame cannot alter the picture being shown.
    shown = back_buffer.image().copy();
    if (on_flip) on_flip();
}

void FullScreenDisplay::directdraw_release() {
    back_buffer.reset();
    wheel_surface.reset();
    picture_surface.reset();
    shown = QImage();
    open_ = false;
    width_ = height_ = depth_ = 0;
}
