// The viewer's settings as the drawing reads them from v.viewer_settings: the
// slots of the 35 texts (as seting.txt holds them, viewer/settings.h) and the
// colours they give.
//
// Slots: 0 wid, 1 hei, 2 col (display width, height, depth), 3..18 p1..p16
// (body colours), 19 t1 (screen background), 20 t2 (saved and printed
// background), 21..33 a1..a13 (aspect colours by harmonic), 34 spare.
#pragma once

#include <cstdint>
#include <string_view>

#include "drawing/viewer_state.h"

inline constexpr int kSettingWid = 0, kSettingHei = 1, kSettingCol = 2;
inline constexpr int kSettingP1 = 3;  // p1..p16 in slots 3..18
inline constexpr int kSettingT1 = 19, kSettingT2 = 20;
inline constexpr int kSettingA1 = 21;  // a1..a13 in slots 21..33
inline constexpr int kSettingSpare = 34;

// A colour text as a 32-bit number: "&H" followed by hexadecimal digits, or a
// decimal number. Anything else gives 0.
std::uint32_t colour_from_text(std::string_view text);
// True when the text is a colour as above.
bool is_colour_text(std::string_view text);

// Colours of the settings as the drawing takes them.
std::uint32_t body_colour(const ViewerState& v, int body);        // p1..p16, body 1..16
std::uint32_t aspect_colour(const ViewerState& v, int harmonic);  // a1..a13, harmonic 1..13
std::uint32_t screen_background(const ViewerState& v);            // t1
std::uint32_t picture_background(const ViewerState& v);           // t2
