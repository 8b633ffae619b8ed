/*
 * Fills the viewer's glyph tables, then runs the form's load, and joins what both report into one
 * text. A short or missing glyph file does not stop the start: the tables are copied whatever the
 * status, which only picks the message.
 */
#include "viewer/viewer_start.h"

#include "common/data_files.h"
#include "common/glyph_file.h"
#include "viewer/natal_form.h"

std::string load_glyph_tables(ViewerState& v, const std::filesystem::path& path) {
    glyphs::GlyphSet set = glyphs::load_glyph_file(path);
    for (int g = 0; g < kGlyphCount; ++g) {
        for (int p = 0; p < kGlyphSlots; ++p) v.glyph_pixels[g][p] = set.slot(g, p);
        v.glyph_widths[g] = glyphs::glyph_widths[g];
        v.glyph_heights[g] = glyphs::glyph_heights[g];
    }
    switch (set.status) {
        case glyphs::GlyphFileStatus::Complete: return "";
        case glyphs::GlyphFileStatus::Short:
            return "Файл символов «123.txt» короче 8704 байт: недостающие символы знаков и планет не будут видны.";
        case glyphs::GlyphFileStatus::Missing: break;
    }
    return "Файл символов «123.txt» не найден или пуст: символы знаков и планет не будут видны.";
}

std::string start_viewer(ViewerState& v, NatalForm& form, const std::string& work, const std::string& program) {
    std::string messages =
        load_glyph_tables(v, data_file_path(DataProgram::Quillmer, glyphs::glyph_file_name, work, program));
    const std::string load_messages = form.Form_Load();
    // The line break goes in only when the glyph file has left a message, so a lone load message
    // gets no empty line before it.
    if (!load_messages.empty()) messages += (messages.empty() ? "" : "\n") + load_messages;
    return messages;
}
