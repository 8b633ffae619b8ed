#include "common/glyph_file.h"

#include <fstream>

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
    return ink_slot(g, row * (w + 1) + column);
}

GlyphSet load_glyph_file(const std::filesystem::path& path) {
    GlyphSet set;
    std::ifstream in(path, std::ios::binary);
    if (!in) return set;
    in.read(reinterpret_cast<char*>(set.glyph_raster.data()), static_cast<std::streamsize>(file_size));
    const std::streamsize got = in.gcount();
    if (got <= 0) {
        // An empty file (or a folder by that name) reads as no file at all.
        set.glyph_raster.fill(0);
        return set;
    }
    set.status = static_cast<std::size_t>(got) == file_size ? GlyphFileStatus::Complete : GlyphFileStatus::Short;
    return set;
}

}  // namespace glyphs
