// The viewer's start: the glyph tables from 123.txt.
#pragma once

#include <filesystem>
#include <string>

#include "drawing/viewer_state.h"

// Fills glyph_pixels, glyph_widths and glyph_heights from the glyph file at path.
// Returns "" when the whole file was read, otherwise the message for the user
// (the glyphs the file does not hold stay blank).
std::string load_glyph_tables(ViewerState& v, const std::filesystem::path& path);
