// Shared fixture of the picture tests: a viewer state whose glyphs are single
// pixels (so a symbol's pixel is exactly its reference point), distinct
// settings colours, and helpers that read back what a routine drew.
#pragma once

#include <QApplication>

#include <set>
#include <string>
#include <utility>

#include "drawing/display.h"
#include "drawing/viewer_state.h"

namespace draw_test {

using Pixel = std::pair<int, int>;  // (x, y)

// Texts need the fonts of a running application; printing needs the widgets.
inline void ensure_app() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "tests_viewer";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // A test closes the windows it opened; the next test still has the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

// A colour text as the settings write it.
inline std::string hex(Colour c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "&H";
    for (int shift = 20; shift >= 0; shift -= 4) out += digits[(c >> shift) & 0xF];
    return out;
}

// Distinct colours for the bodies and aspects, so a pixel tells who drew it.
inline Colour body_test_colour(int body) { return 0x100000u + static_cast<Colour>(body); }
inline Colour aspect_test_colour(int harmonic) { return 0x200000u + static_cast<Colour>(harmonic); }

// A state for a wid x hei display: every glyph one inked pixel, the settings
// colours distinct, t1 white and t2 a light grey.
inline ViewerState single_pixel_state(int wid = 1280, int hei = 800) {
    ViewerState v;
    v.natal.wid.text = std::to_string(wid);
    v.natal.hei.text = std::to_string(hei);
    for (int g = 0; g < kGlyphCount; ++g) {
        v.glyph_widths[static_cast<std::size_t>(g)] = 0;
        v.glyph_heights[static_cast<std::size_t>(g)] = 0;
        v.glyph_pixels[static_cast<std::size_t>(g)][0] = 1;
    }
    for (int k = 1; k <= 16; ++k) v.viewer_settings[static_cast<std::size_t>(2 + k)] = hex(body_test_colour(k));
    for (int h = 1; h <= 13; ++h) v.viewer_settings[static_cast<std::size_t>(20 + h)] = hex(aspect_test_colour(h));
    v.viewer_settings[19] = "&HFFFFFF";
    v.viewer_settings[20] = "&HEEEEEE";
    return v;
}

// A 1280 x 800 display with the radii of its wheel (387.5 and 259.625).
inline ViewerState display_1280_800() {
    ViewerState v = draw_test::single_pixel_state(1280, 800);
    v.wheel_outer_radius = 387.5f;
    v.wheel_inner_radius = 259.625f;
    return v;
}

inline Surface blank_surface(int width, int height) {
    Surface s;
    s.create(width, height);
    return s;
}

// The pixels of one colour.
inline std::set<Pixel> pixels_of(const Surface& s, Colour colour) {
    std::set<Pixel> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) == colour) out.insert({x, y});
    return out;
}

// The pixels that are not black (the colour a fresh surface starts with).
inline std::set<Pixel> drawn_pixels(const Surface& s) {
    std::set<Pixel> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != 0) out.insert({x, y});
    return out;
}

}  // namespace draw_test
