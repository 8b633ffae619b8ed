// The viewer's start: the glyph tables from 123.txt, then the input form's load.
#pragma once

#include <filesystem>
#include <string>

#include "drawing/viewer_state.h"

class NatalForm;

// Fills glyph_pixels, glyph_widths and glyph_heights from the glyph file at path.
// Returns "" when the whole file was read, otherwise the message for the user
// (the glyphs the file does not hold stay blank).
std::string load_glyph_tables(ViewerState& v, const std::filesystem::path& path);

// What the viewer reads when it starts, each file where the list of data files
// says (common/data_files.h), given the working folder and the program's data
// folder: the glyph tables from 123.txt, then seting.txt and d22.txt in the load
// of the input form (made on the same folders). Returns the messages for the
// user, one a line ("" when every file was read).
std::string start_viewer(ViewerState& v, NatalForm& form, const std::string& work, const std::string& program);
