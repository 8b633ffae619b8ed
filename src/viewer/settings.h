// The viewer's display settings and their file seting.txt.
//
// seting.txt holds 35 entries back to back from its first byte: a 2-byte
// little-endian length n, then n characters in Windows-1251. Slots: 0 wid,
// 1 hei, 2 col (display width, height, depth), 3..18 p1..p16 (body colours),
// 19 t1 (screen background), 20 t2 (saved and printed background), 21..33
// a1..a13 (aspect colours by harmonic), 34 spare, always written empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/viewer_state.h"

using SettingsTexts = std::array<std::string, 35>;

inline constexpr int kSettingWid = 0, kSettingHei = 1, kSettingCol = 2;
inline constexpr int kSettingP1 = 3;  // p1..p16 in slots 3..18
inline constexpr int kSettingT1 = 19, kSettingT2 = 20;
inline constexpr int kSettingA1 = 21;  // a1..a13 in slots 21..33
inline constexpr int kSettingSpare = 34;

inline constexpr const char* kSettingsFile = "seting.txt";

// The settings used where seting.txt is missing or an entry is not usable.
const SettingsTexts& default_viewer_settings();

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

// The bytes of seting.txt for the texts (slot 34 is written as it stands).
std::string encode_settings(const SettingsTexts& texts);

// Reads the entries of seting.txt's bytes. Entries the bytes do not hold, or
// whose length runs past the end, keep the default text. The result tells what
// was wrong ("" when the bytes held all 35 entries).
std::string decode_settings(std::string_view bytes, SettingsTexts& texts);

// Puts the default text into every slot 0..33 whose text cannot be used (an
// empty or non-numeric size, a depth that is not 8, 16, 24 or 32, a text that
// is not a colour). Returns the names of the boxes that were replaced.
std::string repair_settings(SettingsTexts& texts);

// Reads seting.txt in the folder into viewer_settings (defaults where it is
// missing, short or unusable). Returns a message for the user, "" when all was well.
std::string rid_s(ViewerState& v, const std::string& folder = ".");
// Writes viewer_settings (slot 34 emptied first) into seting.txt in the folder,
// from its first byte, leaving a longer old file's tail behind the entries.
// Returns a message when the file could not be written.
std::string save(ViewerState& v, const std::string& folder = ".");

// The names of the form's boxes by slot 0..33.
const std::array<std::string, 34>& settings_box_names();
