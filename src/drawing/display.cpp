/*
 * Draws frames into 32-bit images in memory and hands the finished ones to the screen. A Surface
 * notes in coarse tiles where it was drawn on, so that paint_base can restore those tiles alone
 * while the background and the inside image stay the same. A display is opened first; then each
 * frame runs through begin_frame, drawing on back_buffer and directdraw_flip. The flip shares
 * pixels with `shown` instead of copying them, and begin_frame moves on to the spare buffer while
 * they are shared. A kept picture shares its frame in the same way and is worked out only when
 * asked for.
 */
#include "drawing/display.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fitting/shortened_text.h"

namespace {

// Sets the alpha byte that Format_RGB32 expects to be full: 0x123456 becomes 0xFF123456.
QRgb to_rgb(Colour c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// scanLine gives the image pixels of its own first if they are shared, which copies them all;
// constScanLine never does. Read through a const image to keep the sharing.
QRgb* row_of(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* row_of(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// Sets x0..x1-1, y0..y1-1 to c, clipped to the image.
void fill_rect(QImage& image, int x0, int y0, int x1, int y1, QRgb c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width());
    y1 = std::min(y1, image.height());
    if (x0 >= x1 || y0 >= y1) return;
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    // This call ends any sharing, so the row_of calls below leave the pixels where they are and
    // `first` stays valid.
    QRgb* first = row_of(image, y0) + x0;
    std::fill_n(first, n, c);
    // The other rows copy the first one: a wide copy beats a store per pixel.
    for (int y = y0 + 1; y < y1; ++y) std::memcpy(row_of(image, y) + x0, first, n * sizeof(QRgb));
}

}  // namespace

void Surface::create(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(to_rgb(0));
    // Taken from the image, not the arguments: an image that could not be made has sides of 0, and
    // the range checks then turn drawing away.
    width_ = image_.width();
    height_ = image_.height();
    fore_ = fill_ = 0;
    locked_ = false;
    // Rounded up, so that a last tile only partly inside the image has its mark too: one pixel
    // more than a full tile makes two columns.
    tile_columns_ = ((width_ - 1) >> kTileShiftX) + 1;
    const int tile_rows = ((height_ - 1) >> kTileShiftY) + 1;
    written_.assign(width_ > 0 && height_ > 0 ? static_cast<std::size_t>(tile_columns_ * tile_rows) : 0, 0);
    base_ = {};
}

void Surface::reset() {
    image_ = QImage();
    width_ = height_ = 0;
    locked_ = false;
    written_.clear();
    tile_columns_ = 0;
    base_ = {};
}

// The tile marks and the base go with the pixels they describe; apart from them, paint_base would
// restore the wrong tiles. The drawing colours stay with each Surface.
void Surface::swap_pixels(Surface& other) {
    image_.swap(other.image_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    written_.swap(other.written_);
    std::swap(tile_columns_, other.tile_columns_);
    std::swap(base_, other.base_);
}

// Marks the tiles that x0..x1-1, y0..y1-1 touches. A tile marked needlessly costs a repaint, but
// one left out would carry old drawing into the next frame.
void Surface::mark_rect(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 >> kTileShiftY; ty <= (y1 - 1) >> kTileShiftY; ++ty) {
        std::uint8_t* row = written_.data() + static_cast<std::size_t>(ty * tile_columns_);
        std::fill(row + (x0 >> kTileShiftX), row + ((x1 - 1) >> kTileShiftX) + 1, std::uint8_t{1});
    }
}

// Copies the base into one rectangle, row by row: background, the inside image's part, background.
// Nothing is clipped here, so the rectangle must lie within the image, and `background_row` must
// be as wide as the image.
void Surface::paint_base_rect(int x0, int y0, int x1, int y1, const QRgb* background_row, const QImage& inside,
                              int ix, int iy) {
    // The columns of the inside image within x0..x1-1, on the rows it covers.
    const int in0 = std::max(x0, ix), in1 = std::min(x1, ix + inside.width());
    auto fill = [&](QRgb* row, int from, int to) {
        if (from < to) std::memcpy(row + from, background_row, static_cast<std::size_t>(to - from) * sizeof(QRgb));
    };
    for (int y = y0; y < y1; ++y) {
        QRgb* row = row_of(image_, y);
        if (in0 >= in1 || y < iy || y >= iy + inside.height()) {
            fill(row, x0, x1);
            continue;
        }
        // For x0 = 0, x1 = 64 and an inside image 20 wide at ix = 10, the background takes columns
        // 0..9 and 30..63, the image 10..29.
        fill(row, x0, in0);
        std::memcpy(row + in0, row_of(inside, y - iy) + (in0 - ix), static_cast<std::size_t>(in1 - in0) * sizeof(QRgb));
        fill(row, in1, x1);
    }
}

void Surface::paint_base(Colour background, const Surface& inside, int x, int y) {
    if (image_.isNull()) return;
    // The cache key changes when the inside image's pixels are altered, so redrawing it brings a
    // full repaint even at the same place.
    const Base base{true, background, x, y, inside.image().cacheKey()};
    const std::vector<QRgb> background_row(static_cast<std::size_t>(width_), to_rgb(background));
    const QImage& in = inside.image();
    if (base != base_) {
        paint_base_rect(0, 0, width_, height_, background_row.data(), in, x, y);
    } else {
        // Runs of written tiles, row of tiles by row of tiles.
        const int tile_rows = static_cast<int>(written_.size()) / tile_columns_;
        for (int ty = 0; ty < tile_rows; ++ty) {
            const std::uint8_t* marks = written_.data() + static_cast<std::size_t>(ty * tile_columns_);
            for (int tx = 0; tx < tile_columns_;) {
                if (!marks[tx]) {
                    ++tx;
                    continue;
                }
                const int run_begin = tx;
                while (tx < tile_columns_ && marks[tx]) ++tx;
                // The tiles of the last column and row may reach past the image, hence the limits.
                paint_base_rect(run_begin << kTileShiftX, ty << kTileShiftY, std::min(tx << kTileShiftX, width_),
                                std::min((ty + 1) << kTileShiftY, height_), background_row.data(), in, x, y);
            }
        }
    }
    // The image now holds the bare base; from here on the marks gather what this frame draws over
    // it.
    std::fill(written_.begin(), written_.end(), std::uint8_t{0});
    base_ = base;
}

// Points outside are dropped, so the line and outline loops need no clipping. Marking the tile
// here covers whatever is drawn through this method.
void Surface::set_locked_pixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row_of(image_, y)[x] = to_rgb(c);
    mark(x, y);
}

// Gives the colour without its alpha; a point outside reads as 0, the same as black.
Colour Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row_of(image_, y)[x] & 0xFFFFFFu;
}

// The right and bottom edges are exclusive: a box 0, 0, 10, 5 has its outline on columns 0 and 9
// and rows 0 and 4, and its fill on columns 1..8 and rows 1..3.
void Surface::draw_box(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fill_rect(image_, x1 + 1, y1 + 1, x2 - 1, y2 - 1, to_rgb(fill_));
    // fill_rect works on a bare image and knows nothing of tiles, so the marks are set here.
    mark_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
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
    // dy is kept negative, so err weighs both directions at once. From (0, 0) to (4, 2) it starts
    // at 4 - 2 = 2, and the walk draws (0, 0), (1, 1), (2, 1) and (3, 2).
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        set_locked_pixel(x, y, fore_);
        // Taken once per step: both tests must judge the error from before either of them changes
        // it.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

namespace {

// The texts' font: the application's, 12 pixels high.
QFont text_font() {
    QFont font;
    font.setPixelSize(12);
    return font;
}

// Measuring and drawing share these flags and the room below, so text_box matches what draw_text
// lays out. Without clipping, the room's height of 20 cuts nothing off.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;

QRect text_room(const QImage& image, int x, int y) { return QRect(x, y, image.width() + std::abs(x) + 1000, 20); }

QString q_text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

PixelRect Surface::text_box(int x, int y, const std::string& utf8) const {
    if (image_.isNull() || utf8.empty()) return {x, y, x, y};
    const QRect laid_out = QFontMetrics(text_font(), &image_).boundingRect(text_room(image_, x, y), kTextFlags, q_text(utf8));
    // Built from width and height because QRect's right() and bottom() name the last pixel inside,
    // while a PixelRect's edges are exclusive.
    return {laid_out.left(), laid_out.top(), laid_out.left() + laid_out.width(), laid_out.top() + laid_out.height()};
}

// Only `text` gives way; `words` stays whole. At width 100, words 30 wide leave 70 for the text,
// and words 120 wide leave 0, not -20. Without an image there is nothing to measure on, and both
// come back in full.
std::string Surface::fitted_text(const std::string& words, const std::string& text, int width) const {
    if (image_.isNull()) return words + text;
    const QFontMetrics metrics(text_font(), &image_);
    const int room = std::max(width - metrics.horizontalAdvance(q_text(words)), 0);
    return words + shortened_in_middle(q_text(text), metrics, room).text.toStdString();
}

void Surface::draw_text(int x, int y, const std::string& utf8) {
    if (image_.isNull() || utf8.empty()) return;
    QPainter painter(&image_);
    painter.setFont(text_font());
    painter.setPen(QColor::fromRgb(to_rgb(fore_)));
    QRect laid_out;
    painter.drawText(text_room(image_, x, y), kTextFlags, q_text(utf8), &laid_out);
    // Smoothed glyph edges may reach a few pixels past the laid-out text.
    const QRect written = laid_out.united(QRect(x, y, 1, 20)).adjusted(-8, -8, 8, 8);
    // The painter writes past set_locked_pixel, so without this the next paint_base would leave
    // the old text standing.
    mark_rect(written.x(), written.y(), written.x() + written.width(), written.y() + written.height());
}

namespace {

// Copies src_rect of from into dest of dst, leaving out the key colour when one
// is given. Equal sizes copy pixel for pixel (the frames' case), row by row
// within the part of the rectangle that both images hold; other sizes stretch.
// Pixels of Format_RGB32 always carry an opaque alpha, so a plain row copy keeps
// them opaque.
void copy_rect(QImage& dst, PixelRect dest, const QImage& from, PixelRect src_rect, const QRgb* key) {
    if (dest.width() <= 0 || dest.height() <= 0 || src_rect.width() <= 0 || src_rect.height() <= 0) return;
    const int dst_w = dst.width(), dst_h = dst.height(), from_w = from.width(), from_h = from.height();

    if (dest.width() == src_rect.width() && dest.height() == src_rect.height()) {
        // Source pixel (x - dx, y - dy) goes to (x, y).
        const int dx = dest.left - src_rect.left, dy = dest.top - src_rect.top;
        // The limits hold in both images at once. With dest.left = -5 and src_rect.left = 10, dx
        // is -15 and x0 is 0, so the first pixel is read from source column 15.
        const int x0 = std::max({dest.left, 0, dx}), x1 = std::min({dest.right, dst_w, from_w + dx});
        const int y0 = std::max({dest.top, 0, dy}), y1 = std::min({dest.bottom, dst_h, from_h + dy});
        if (x0 >= x1 || y0 >= y1) return;
        const int n = x1 - x0;
        for (int y = y0; y < y1; ++y) {
            const QRgb* in = row_of(from, y - dy) + (x0 - dx);
            QRgb* out = row_of(dst, y) + x0;
            if (!key) {
                std::memcpy(out, in, static_cast<std::size_t>(n) * sizeof(QRgb));
                continue;
            }
            const QRgb k = *key;
            for (int i = 0; i < n; ++i) {
                const QRgb c = in[i];
                out[i] = (c & 0xFFFFFFu) == k ? out[i] : (c | 0xFF000000u);
            }
        }
        return;
    }

    const int y_begin = std::max(dest.top, 0), y_end = std::min(dest.bottom, dst_h);
    const int x_begin = std::max(dest.left, 0), x_end = std::min(dest.right, dst_w);
    for (int y = y_begin; y < y_end; ++y) {
        // The nearest source row, rounded down: a source 2 rows high stretched to 4 gives rows 0,
        // 0, 1, 1. Rows and columns that fall outside the source leave the destination as it was.
        const int sy = src_rect.top + (y - dest.top) * src_rect.height() / dest.height();
        if (sy < 0 || sy >= from_h) continue;
        const QRgb* in = row_of(from, sy);
        QRgb* out = row_of(dst, y);
        for (int x = x_begin; x < x_end; ++x) {
            const int sx = src_rect.left + (x - dest.left) * src_rect.width() / dest.width();
            if (sx < 0 || sx >= from_w) continue;
            const QRgb c = in[sx] | 0xFF000000u;
            if (key && (c & 0xFFFFFFu) == *key) continue;
            out[x] = c;
        }
    }
}

}  // namespace

void Surface::blt(PixelRect dest, const Surface& src, PixelRect src_rect) {
    copy_rect(image_, dest, src.image(), src_rect, nullptr);
    // Marks the whole target, including pixels the copy may have skipped; mark_rect does the
    // clipping.
    mark_rect(dest.left, dest.top, dest.right, dest.bottom);
}

void Surface::blt_colour_key(PixelRect dest, const Surface& src, PixelRect src_rect, Colour key) {
    // copy_rect compares the lower 24 bits alone, so a key with anything above them would never
    // match.
    const QRgb k = key & 0xFFFFFFu;
    copy_rect(image_, dest, src.image(), src_rect, &k);
    mark_rect(dest.left, dest.top, dest.right, dest.bottom);
}

bool FullScreenDisplay::directdraw_init_fullscreen(int wid, int hei, int col) {
    // Refused before anything changes: a display that is already open keeps its buffers and its
    // size.
    if (wid <= 0 || hei <= 0 || wid > kMaxSide || hei > kMaxSide) return false;
    width_ = wid;
    height_ = hei;
    depth_ = col;
    back_buffer.create(wid, hei);
    wheel_surface.create(hei, hei);
    picture_.create(wid, hei);
    picture_frame_.reset();
    picture_pending_ = false;
    spare_.reset();
    shown = QImage(wid, hei, QImage::Format_RGB32);
    shown.fill(to_rgb(0));
    open_ = true;
    return true;
}

void FullScreenDisplay::begin_frame(Colour background, const Surface& inside, int x, int y) {
    if (!open_) return;
    // Drawing into pixels that are shared would first copy them all; the frame
    // goes into the spare buffer instead, which knows what its last frame wrote.
    if (!back_buffer.image().isDetached()) {
        // Made on first need, or again after a change of size.
        if (spare_.width() != width_ || spare_.height() != height_) spare_.create(width_, height_);
        // If a kept picture still holds the pixels swapped in, the first write copies them after
        // all: slower, but the picture stays as it was.
        back_buffer.swap_pixels(spare_);
    }
    back_buffer.paint_base(background, inside, x, y);
}

void FullScreenDisplay::keep_picture(Colour background, Colour key) {
    if (!open_) return;
    // The copied QImage shares its pixels until one side writes, so keeping a frame is cheap, and
    // begin_frame sees the sharing and changes buffers. A second call before picture_surface
    // replaces the first frame.
    picture_frame_ = back_buffer;
    picture_background_ = background;
    picture_key_ = key;
    picture_pending_ = true;
}

// Does the work that keep_picture put off, once per kept frame; later calls return the same
// picture.
const Surface& FullScreenDisplay::picture_surface() const {
    if (picture_pending_) {
        const int wid = width_, hei = height_;
        picture_.set_fore_colour(picture_background_);
        picture_.set_fill_colour(picture_background_);
        // Outline and fill have the same colour, so this lays plain background over the whole
        // picture; it shows wherever the keyed copy below leaves a pixel out.
        picture_.draw_box(0, 0, wid, hei);
        picture_.blt_colour_key({0, 0, wid, hei}, picture_frame_, {0, 0, wid, hei}, picture_key_);
        // Let go of the frame, so that its buffer can take the next frames.
        picture_frame_.reset();
        picture_pending_ = false;
    }
    return picture_;
}

void FullScreenDisplay::directdraw_flip() {
    if (!open_) return;
    // The screen shares the finished frame's pixels; the next frame starts in
    // the other buffer (begin_frame), so they stay as shown.
    shown = back_buffer.image();
    // Called after `shown` is set, so the callback finds the new frame there.
    if (on_flip) on_flip();
}

// With open_ false, begin_frame, keep_picture and directdraw_flip do nothing until the display is
// opened again.
void FullScreenDisplay::directdraw_release() {
    back_buffer.reset();
    wheel_surface.reset();
    picture_.reset();
    picture_frame_.reset();
    picture_pending_ = false;
    spare_.reset();
    shown = QImage();
    open_ = false;
    width_ = height_ = depth_ = 0;
}
