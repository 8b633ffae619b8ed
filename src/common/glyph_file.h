// The glyph file 123.txt: the bitmaps of the sign and body symbols that the
// square chart control of the main program and the chart viewer draw pixel by
// pixel.
//
// The file is 8704 bytes with no header: 34 glyphs of 256 pixel slots each. The
// byte of glyph g, slot p sits at offset g + 34 * p (the glyph number varies
// fastest); only the value 1 inks a pixel. Inside a glyph the slots run row by
// row from the top left: slot = row * (glyph_widths[g] + 1) + column, with
// columns 0..glyph_widths[g] and rows 0..glyph_heights[g]. Slots behind the
// glyph's own rows and columns are never looked at.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace glyphs {

// The file's name (where it is read from: common/data_files.h).
inline constexpr const char* glyph_file_name = "123.txt";

inline constexpr int glyph_count = 34;
inline constexpr int slots_per_glyph = 256;
inline constexpr std::size_t file_size = glyph_count * slots_per_glyph;  // 8704

// Last column index and last row index of each glyph: a glyph is one pixel wider
// and one pixel taller than its entries.
inline constexpr std::array<int, glyph_count> glyph_widths = {
    11, 15, 11, 9, 7, 11, 9, 7, 9, 11, 11, 7, 9, 5, 5, 9, 11,
    11, 11, 11, 9, 13, 11, 7, 11, 7, 9, 12, 11, 10, 10, 14, 10, 11};
inline constexpr std::array<int, glyph_count> glyph_heights = {
    9, 15, 15, 14, 15, 11, 13, 15, 15, 15, 14, 14, 12, 14, 14, 14, 9,
    10, 10, 10, 10, 14, 15, 9, 10, 15, 14, 6, 12, 10, 10, 7, 14, 9};

// Glyph numbers of the symbols. Bodies 1..16 follow the chart viewer's body
// order (1 Sun .. 10 Pluto, 11 Chiron, 12 north node, 13 Lilith, 14 Selena,
// 15 south node, 16 Proserpina); the signs Aries..Pisces are 21..32.
inline constexpr int glyph_north_node = 12;
inline constexpr int glyph_south_node = 15;
inline constexpr int glyph_ascendant = 17;
inline constexpr int glyph_first_sign = 21;

// How far reading the file got.
enum class GlyphFileStatus {
    Complete,  // all 8704 bytes were read
    Short,     // the file ended early: the missing slots are blank
    Missing,   // no such file, an empty one, or unreadable: every glyph is blank
};

struct GlyphSet {
    // The file's bytes in file order; element g + 34 * p belongs to glyph g, slot p.
    std::array<std::uint8_t, file_size> glyph_raster{};
    GlyphFileStatus status = GlyphFileStatus::Missing;

    // The byte of glyph g at slot p (0 outside 0..33 / 0..255).
    std::uint8_t slot(int g, int p) const;
    // True when pixel (row, column) of glyph g is ink. Only positions inside the
    // glyph's own box count; anything outside it is blank.
    bool ink(int g, int row, int column) const;
    // True when slot p of glyph g holds 1 (the drawing loops walk slots in order).
    bool ink_slot(int g, int p) const { return slot(g, p) == 1; }

    bool complete() const { return status == GlyphFileStatus::Complete; }
};

// Reads the first 8704 bytes of a glyph file. A missing or short file leaves
// the unread slots 0, so its glyphs draw blank; status tells which case it was.
// Never throws and never creates the file.
GlyphSet load_glyph_file(const std::filesystem::path& path);
// The same from the bytes of the file's start (none for a file that could not
// be read).
GlyphSet glyph_set_of(std::string_view bytes);

}  // namespace glyphs
