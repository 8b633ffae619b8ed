// The viewer's display settings and their file seting.txt: the defaults, the
// reading, the repair of what cannot be used and the writing. The slots of the
// texts and the colours they give are the drawing's (drawing/viewer_settings.h).
//
// seting.txt holds 35 entries back to back from its first byte: a 2-byte
// little-endian length n, then n characters in Windows-1251; slot 34, spare,
// is always written empty.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drawing/viewer_settings.h"
#include "drawing/viewer_state.h"

using SettingsTexts = std::array<std::string, 35>;

inline constexpr const char* kSettingsFile = "seting.txt";

// The settings used where seting.txt is missing or an entry is not usable.
const SettingsTexts& default_viewer_settings();

// The bytes of seting.txt for the texts (slot 34 is written as it stands);
// those of one entry.
std::string encode_settings(const SettingsTexts& texts);
std::string encode_settings_entry(const std::string& text);

// Reads the entries of seting.txt's bytes. Entries the bytes do not hold, or
// whose length runs past the end, keep the default text. The result tells what
// was wrong ("" when the bytes held all 35 entries).
std::string decode_settings(std::string_view bytes, SettingsTexts& texts);

// Why the text of slot 0..33 cannot be used, as what the field needs ("нужно
// число пикселей от 16 до 16384"): a size that is no number of pixels, a
// depth that is not 8, 16, 24 or 32, a text that is not a colour; "" when it
// can.
std::string setting_problem(int slot, const std::string& text);

// Puts the default text into every slot 0..33 whose text cannot be used
// (setting_problem). Returns the labels of their fields, each in quotes, ", "
// between them ("" when none was replaced).
std::string repair_settings(SettingsTexts& texts);

// The bytes of seting.txt (`bytes`, whose entries read as `read`) with the
// texts `texts` put in: an entry whose text changed, or that the bytes lack
// or hold cut short, is written anew; every other entry, and what follows the
// 35th, stays byte for byte.
std::string settings_repaired(std::string_view bytes, const SettingsTexts& texts, const SettingsTexts& read);

// Reads seting.txt into viewer_settings (defaults where it is missing, short or
// unusable): the working folder's copy, else that of the program's data folder
// (shipped; none when empty), as the list of data files says
// (common/data_files.h). What was put in place of entries missing or unusable
// is written back into the working folder's seting.txt (settings_repaired,
// the file replaced whole or not at all), so that the user is told once.
// Returns a message for the user, "" when all was well; it says whether the
// file could be put right.
std::string rid_s(ViewerState& v, const std::string& work = ".", const std::string& shipped = "");
// Writes viewer_settings (slot 34 emptied first) into seting.txt in the working
// folder, from its first byte, leaving a longer old file's tail behind the
// entries; a file too large to be read (read_whole_data_file,
// common/data_files.h) is written anew. Returns a message when the file could
// not be written.
std::string save(ViewerState& v, const std::string& work = ".");

// The names of the form's boxes by slot 0..33.
const std::array<std::string, 34>& settings_box_names();
// The labels of the settings form: above the size boxes, beside the two
// background boxes, above the numbered colour boxes (these with their colon).
inline constexpr const char* kSizeLabel = "Размеры рендера";
inline constexpr const char* kScreenBackgroundLabel = "Цвет фона рендеринга";
inline constexpr const char* kPictureBackgroundLabel = "Цвет фона картинки и печати";
inline constexpr const char* kBodyColoursLabel = "Цвета планет:";
inline constexpr const char* kAspectColoursLabel = "Цвета аспектов:";

// The fields by slot 0..33 as a message names them to the user, by the label
// beside or above the box: which of its boxes where it has several
// ("Размеры рендера (ширина)", "Цвет планеты № 2"); the depth, which stands
// beside the two sizes, as what it is ("Глубина цвета рендера").
const std::array<std::string, 34>& settings_field_labels();
