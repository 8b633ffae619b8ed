// The viewer's start: the glyph tables from 123.txt and where its files are found.
#pragma once

#include <filesystem>
#include <string>

#include "drawing/viewer_state.h"

inline constexpr const char* kGlyphFile = "123.txt";

// Fills glyph_pixels, glyph_widths and glyph_heights from the glyph file at path.
// Returns "" when the whole file was read, otherwise the message for the user
// (the glyphs the file does not hold stay blank).
std::string load_glyph_tables(ViewerState& v, const std::filesystem::path& path);

// The folder to read a shipped file from: the working folder when the file is
// there, otherwise the program's folder when it is there, otherwise the working
// folder (where the reader then reports it missing).
std::string viewer_file_folder(const std::string& name, const std::string& work_folder,
                               const std::string& program_folder);
