/*
 * Loads the glyph bytes into a fixed array and answers pixel queries from it, with indexes checked
 * before the array is touched.
 */
#include "common/glyph_file.h"

#include <algorithm>

#include "common/file_bytes.h"

namespace glyphs {

std::uint8_t GlyphSet::slot(int g, int p) const {
    if (g < 0 || g >= glyph_count || p < 0 || p >= slots_per_glyph) return 0;
    return glyph_raster[static_cast<std::size_t>(g + glyph_count * p)];
}

bool GlyphSet::ink(int g, int row, int column) const {
    if (g < 0 || g >= glyph_count) return false;
    const int w = glyph_widths[static_cast<std::size_t>(g)];
    const int h = glyph_heights[static_cast<std::size_t>(g)];
    if (row < 0 || row > h || column < 0 || column > w) return false;
    // Row 2, column 3 of glyph 0 (last column 11) is slot 2 * 12 + 3 = 27, the byte at 0 + 34 * 27
    // = 918.
    return ink_slot(g, row * (w + 1) + column);
}

GlyphSet load_glyph_file(const std::filesystem::path& path) {
    return glyph_set_of(read_file_start(path, file_size).bytes);
}

GlyphSet glyph_set_of(std::string_view bytes) {
    GlyphSet set;
    // An empty file (or a folder by that name) reads as no file at all.
    if (bytes.empty()) return set;
    // Bytes past file_size are dropped, and such input still counts as Complete; after a short one
    // the remaining slots keep their initial 0.
    const std::size_t got = std::min(bytes.size(), file_size);
    for (std::size_t i = 0; i < got; ++i) set.glyph_raster[i] = static_cast<std::uint8_t>(bytes[i]);
    set.status = got == file_size ? GlyphFileStatus::Complete : GlyphFileStatus::Short;
    return set;
}

}  // namespace glyphs
