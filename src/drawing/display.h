// The full-screen display layer of the viewer.
//
// A render window draws every frame into off-screen images (the back buffer, the
// static wheel square and the picture kept for saving and printing) and shows the
// finished frame at once. The surfaces offer what the drawing routines need: a
// lock around pixel writes, single pixels, colour-keyed copies, filled boxes,
// lines and text. Every write is clipped at the surface's edges, so drawings that
// reach past them (a long lot legend, a narrow picture) never touch foreign memory.
//
// A frame at full-screen sizes has to be ready well within the transit timer's
// 30 ms, so the display does no whole-surface work that the frame does not need:
// the shown frame shares the back buffer's pixels instead of copying them (the
// next frame is drawn in a second buffer), a frame starts from its base (the
// background and the wheel) by painting anew only the tiles that the buffer's
// previous frame wrote, and the picture for saving and printing is made from
// the kept frame only when it is asked for.
//
// Colours are 32-bit numbers 0xRRGGBB, handed unchanged from the settings.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Colour = std::uint32_t;

// A rectangle of pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class Surface {
public:
    // Makes a surface of the given size, cleared to black.
    void create(int width, int height);
    void reset();
    bool valid() const { return !image_.isNull(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // The colour of lines, box outlines and texts, and the fill colour of boxes.
    void set_fore_colour(Colour c) { fore_ = c; }
    void set_fill_colour(Colour c) { fill_ = c; }
    Colour fore_colour() const { return fore_; }

    // The rectangle x1..x2-1, y1..y2-1 filled with the fill colour, outlined in
    // the foreground colour.
    void draw_box(int x1, int y1, int x2, int y2);
    // A line in the foreground colour from (x1, y1) up to, not including, (x2, y2).
    void draw_line(int x1, int y1, int x2, int y2);
    // A text (UTF-8) with its top-left corner at (x, y), in the foreground colour.
    void draw_text(int x, int y, const std::string& utf8);
    // The pixels that text drawn at (x, y) is laid out over.
    PixelRect text_box(int x, int y, const std::string& utf8) const;
    // The line `words` + `text` as it fits `width` pixels: whole where it
    // fits, else `text` shortened in its middle by the rule the windows
    // shorten a path too long for its line by (fitting/shortened_text.h):
    // never to fewer characters than tell it, so that on a picture too narrow
    // for so many the line runs on past `width`.
    std::string fitted_text(const std::string& words, const std::string& text, int width) const;

    // Pixel access: the drawing routines lock the surface around a batch of
    // pixel writes, as the frames and the wheel builders do.
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    bool locked() const { return locked_; }
    // Sets one pixel; a pixel outside the surface is skipped.
    void set_locked_pixel(int x, int y, Colour c);
    // The colour of one pixel, 0 outside the surface.
    Colour pixel(int x, int y) const;

    // Copies src_rect of src into dest (stretched when the sizes differ).
    void blt(PixelRect dest, const Surface& src, PixelRect src_rect);
    // The same copy, leaving out the source pixels of the key colour.
    void blt_colour_key(PixelRect dest, const Surface& src, PixelRect src_rect, Colour key);

    // Paints the base of a frame: the background everywhere, the pixels of
    // `inside` with their top-left corner at (x, y). A surface whose last base
    // was the same (the same colour and place, `inside` unchanged since) gets
    // only the tiles written since then painted anew; any other is painted whole.
    void paint_base(Colour background, const Surface& inside, int x, int y);

    const QImage& image() const { return image_; }
    // Exchanges the pixels, with what is known of what was written on them,
    // with another surface; the colours and the lock stay.
    void swap_pixels(Surface& other);

private:
    // What was painted as the base, to know whether the next base is the same.
    struct Base {
        bool known = false;
        Colour background = 0;
        int x = 0, y = 0;
        qint64 inside_key = 0;  // the inside image's cache key: any change to it gives a new one
        bool operator==(const Base&) const = default;
    };
    // The surface is divided into tiles of 64 x 8 pixels; a tile is marked when
    // anything may have been written in it since the base was painted.
    static constexpr int kTileShiftX = 6, kTileShiftY = 3;

    void mark(int x, int y) { written_[static_cast<std::size_t>((y >> kTileShiftY) * tile_columns_ + (x >> kTileShiftX))] = 1; }
    // Marks the tiles of x0..x1-1, y0..y1-1, clipped to the surface.
    void mark_rect(int x0, int y0, int x1, int y1);
    void paint_base_rect(int x0, int y0, int x1, int y1, const QRgb* background_row, const QImage& inside, int ix,
                         int iy);

    QImage image_;
    // The image's size, kept at hand for the bounds check of every pixel.
    int width_ = 0, height_ = 0;
    Colour fore_ = 0;
    Colour fill_ = 0;
    bool locked_ = false;
    std::vector<std::uint8_t> written_;
    int tile_columns_ = 0;
    Base base_;
};

// The surfaces of one open render window. Only one render window is open at a
// time, and it owns its display.
class FullScreenDisplay {
public:
    Surface back_buffer;    // every frame is drawn here
    Surface wheel_surface;  // hei x hei, the static wheel, drawn once per window
    QImage shown;           // the frame on the screen

    // Called after each flip so that the window can repaint.
    std::function<void()> on_flip;

    // Starts a frame on the back buffer: the buffer becomes one whose pixels are
    // neither on the screen nor kept for the picture, and shows the background
    // with the pixels of `inside` (the wheel) at (x, y).
    void begin_frame(Colour background, const Surface& inside, int x, int y);
    // Keeps the finished frame on the back buffer for saving and printing: the
    // picture shows `background` wherever the frame shows the key colour.
    void keep_picture(Colour background, Colour key);
    // The picture of the frame kept last, wid x hei (black before the first
    // frame). Made from the kept frame at the first call after it was kept.
    const Surface& picture_surface() const;

    // Sets up the surfaces for a display of wid x hei pixels at col bits. The
    // picture is drawn in 32 bits whatever col says; col is kept for the record.
    // False (and nothing set up) when the size is not usable.
    bool directdraw_init_fullscreen(int wid, int hei, int col);
    // Shows the back buffer.
    void directdraw_flip();
    // Gives everything back.
    void directdraw_release();

    bool is_open() const { return open_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // The largest display side accepted.
    static constexpr int kMaxSide = 16384;

private:
    bool open_ = false;
    int width_ = 0, height_ = 0, depth_ = 0;
    // The buffer the back buffer changes places with while its own pixels are
    // shown; empty until the first such frame.
    Surface spare_;
    // The picture, and what it is still to be made of: the kept frame (sharing
    // its buffer's pixels, which stay unchanged while shared) and its colours.
    mutable Surface picture_;
    mutable Surface picture_frame_;
    mutable bool picture_pending_ = false;
    Colour picture_background_ = 0, picture_key_ = 0;
};
