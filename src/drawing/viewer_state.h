// State of the chart viewer Quillmer.
//
// The viewer keeps no globals: everything its forms, render windows and drawing
// routines share lives in one ViewerState that main() creates and hands by
// reference to every routine. Every field starts at 0 or "" so that an unset value
// compares as the rest of the program expects.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/astro_state.h"

// Closeness and kind of the aspect between two chart points: the angle is
// 360 * numerator / harmonic; a conjunction is (1, 1).
struct AspectEntry {
    double strength = 0;  // 0..100, a whole number, 100 = exact
    std::int16_t numerator = 0;
    std::int16_t harmonic = 0;
};

// One contact of a fixed star with a chart point (which star is not kept).
struct StarContact {
    std::int16_t contact_body = 0;     // viewer_bodies index 0..10
    std::int16_t contact_ordinal = 0;  // 1, 2, .. among the contacts of that point
    double contact_angle = 0;          // drawing angle of the point, radians
};

// A text box of the input form as the render windows see it.
struct ViewerBox {
    std::string text;
    bool enabled = true;
};

// The input form Natal without its widgets: the Qt form copies its boxes here
// and the routines read and write this model only.
struct NatalFormModel {
    // Chart 1: year, month, day, hour, minute, zone, longitude, latitude,
    // universal time (hidden), name.
    ViewerBox f1, f2, f3, f4, f5, f6, f7, f8, f9, f10;
    // Chart 2: the moment of the transits or the partner.
    ViewerBox w1, w2, w3, w4, w5, w6, w7, w8, w9, w10;
    // Animation step: days, hours, minutes.
    ViewerBox Text1, Text2, Text3;
    // Display width, height and colour depth (hidden).
    ViewerBox wid, hei, col;
    // The picture choice: Option1 "Транзит", Option2 "Совместимость", Option3 "Натал".
    bool Option1 = true, Option2 = false, Option3 = false;
};

// Body records as the viewer numbers them: 0 Ascendant, 1 Sun .. 10 Pluto,
// 11 Chiron, 12 mean north node, 13 Lilith, 14 Selena, 15 south node,
// 16 Proserpina; element 0 of a record is the ecliptic longitude.
using ViewerBodies = std::array<BodyRecord, 17>;

inline constexpr int kGlyphCount = 34;
inline constexpr int kGlyphSlots = 256;

struct ViewerState {
    // The astronomy library's working state, in its viewer flavour.
    AstroState astro = [] {
        AstroState a;
        a.variant = AstroVariant::Viewer;
        return a;
    }();

    // Chart parameters by hand-over slot 0..38: 1..37 from d22.txt, then 1..12
    // the cusps of the chart computed last (1 Ascendant, 10 MC), and 15, 16, 17
    // the transit clock (hour, minute, step in minutes).
    std::array<double, 39> viewer_chart_parameters{};

    // Bodies of the chart computed last, and of the first chart of a two-chart frame.
    ViewerBodies viewer_bodies{};
    ViewerBodies first_chart_bodies{};

    // Aspects by harmonic, indexed by body record numbers.
    std::array<std::array<AspectEntry, 17>, 17> aspect_matrix{};

    // The 35 texts of seting.txt (slot 34 spare).
    std::array<std::string, 35> viewer_settings{};

    // Glyphs of 123.txt: pixel slot p of glyph g is glyph_pixels[g][p] (1 = ink);
    // widths and heights are the last column and row indexes.
    std::array<std::array<std::uint8_t, kGlyphSlots>, kGlyphCount> glyph_pixels{};
    std::array<int, kGlyphCount> glyph_widths{};
    std::array<int, kGlyphCount> glyph_heights{};

    // The input form and its public values.
    NatalFormModel natal;
    double jd1 = 0, jd2 = 0;  // Julian days of chart 1 and chart 2
    double tranz = 0;         // animation step, days
    double hms = 0;           // animation step, hours

    // Wheel geometry set by the wheel builders and read by every wheel drawing.
    float wheel_outer_radius = 0;
    float wheel_inner_radius = 0;
    std::uint32_t wheel_line_colour = 0;

    // Fixed stars: right ascension at the catalogue epoch by star number 1..107,
    // and the contacts of the latest call (element 0 unused, 1..count the contacts).
    std::array<double, 108> star_right_ascensions{};
    std::vector<StarContact> star_contacts = std::vector<StarContact>(1);

    // Lots of planet pairs: (i, j) with i < j the plus lot, (j, i) the minus lot,
    // (i, i) the no-lot marker 999; row and column 0 unused.
    std::array<std::array<double, 11>, 11> pair_lot_table{};

    // The transit animation's advance since its window opened.
    double transit_elapsed_days = 0;
    double transit_elapsed_hours = 0;
};

// Number of star contacts found by the latest call.
inline int star_contact_count(const ViewerState& v) {
    return static_cast<int>(v.star_contacts.size()) - 1;
}
