/*
 * Checks how a file of glyph pixels is loaded into a GlyphSet and read back. load_glyph_file gives
 * a status along with the bytes, and the tests read those bytes in two ways: slot returns the raw
 * value, while ink tells whether a row and column inside the glyph's box hold exactly 1. One test
 * examines the shipped file in DATA_DIR; the others use the fixture to write their own files into
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/glyph_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using glyphs::GlyphFileStatus;
using glyphs::GlyphSet;

namespace {

class GlyphFileTest : public ::testing::Test {
protected:
    // The string is built from a range, not from a C string, so zero bytes do not end it early.
    fs::path write(const std::string& name, const std::vector<unsigned char>& bytes) {
        folder_.write(name, std::string(bytes.begin(), bytes.end()));
        return folder_.path() / name;
    }
    const fs::path& dir() const { return folder_.path(); }

private:
    TempFolder folder_;
};

bool all_blank(const GlyphSet& set) {
    for (auto b : set.glyph_raster)
        if (b != 0) return false;
    return true;
}

}  // namespace

// The shipped file: the full size, only 0 and 1 in it, every glyph that the two
// programs draw has ink, and nothing lies outside a glyph's own box.
TEST(ShippedGlyphFile, HasEveryDrawnSymbolInsideItsBox) {
    const fs::path path = fs::path(DATA_DIR) / "123.txt";
    // The size is tested apart from the status, because a file longer than file_size also loads as
    // Complete.
    ASSERT_EQ(fs::file_size(path), glyphs::file_size);
    const GlyphSet set = glyphs::load_glyph_file(path);
    ASSERT_EQ(set.status, GlyphFileStatus::Complete);

    // Raw bytes are compared, since ink reads a 2 or a 255 as blank and would hide it.
    for (auto b : set.glyph_raster) ASSERT_TRUE(b == 0 || b == 1) << int(b);

    std::vector<int> drawn;
    for (int g = 1; g <= 17; ++g) drawn.push_back(g);   // bodies and the Ascendant
    for (int g = 21; g <= 32; ++g) drawn.push_back(g);  // signs
    for (int g : drawn) {
        // The width and height tables hold the last column and row index, not a count, hence the
        // <= in the loops and the + 1 in the box size.
        const int w = glyphs::glyph_widths[g], h = glyphs::glyph_heights[g];
        int ink = 0;
        for (int r = 0; r <= h; ++r)
            for (int c = 0; c <= w; ++c) ink += set.ink(g, r, c);
        EXPECT_GT(ink, 3) << "glyph " << g << " is (nearly) blank";
        EXPECT_LT(ink, (w + 1) * (h + 1)) << "glyph " << g << " is a solid block";
    }
    for (int g = 0; g < glyphs::glyph_count; ++g) {
        const int used = (glyphs::glyph_widths[g] + 1) * (glyphs::glyph_heights[g] + 1);
        ASSERT_LE(used, glyphs::slots_per_glyph) << "glyph " << g;
        // Rows are packed at the glyph's own width, so its box takes slots 0 to used - 1 and the
        // slots from used on must stay 0.
        for (int p = used; p < glyphs::slots_per_glyph; ++p)
            EXPECT_EQ(set.slot(g, p), 0) << "glyph " << g << " slot " << p << " lies outside its box";
    }
}

// A byte's offset is glyph + 34 * slot, and the slot is row * (width + 1) + column. Row 1, column
// 0 of glyph 23 is slot 8, so its offset is 23 + 272 = 295.
TEST_F(GlyphFileTest, ByteOffsetsRunGlyphFastestAndOnlyOneInks) {
    std::vector<unsigned char> bytes(glyphs::file_size, 0);
    bytes[1] = 1;              // glyph 1, slot 0: row 0, column 0
    bytes[35] = 1;             // glyph 1, slot 1: row 0, column 1
    bytes[1 + 34 * 16] = 1;    // glyph 1, slot 16: row 1, column 0 (16 pixels a row)
    bytes[23 + 34 * 8] = 1;    // glyph 23 (8 pixels a row), slot 8: row 1, column 0
    bytes[2] = 2;              // glyph 2, slot 0: not ink
    bytes[36] = 255;           // glyph 2, slot 1: not ink
    bytes[27 + 34 * 100] = 1;  // glyph 27 has 13 x 7 = 91 slots: slot 100 is outside it
    const GlyphSet set = glyphs::load_glyph_file(write("123.txt", bytes));
    ASSERT_EQ(set.status, GlyphFileStatus::Complete);

    EXPECT_TRUE(set.ink(1, 0, 0));
    EXPECT_TRUE(set.ink(1, 0, 1));
    // This pixel is slot 16, which row 0, column 16 would also reach by plain arithmetic. The
    // later check that ink(1, 0, 16) is false therefore shows that columns are held to the box.
    EXPECT_TRUE(set.ink(1, 1, 0));
    EXPECT_FALSE(set.ink(1, 1, 1));
    EXPECT_TRUE(set.ink(23, 1, 0));
    EXPECT_FALSE(set.ink(0, 0, 1)) << "offset 1 belongs to glyph 1, not to glyph 0";
    EXPECT_FALSE(set.ink(2, 0, 0));
    EXPECT_FALSE(set.ink(2, 0, 1));
    EXPECT_EQ(set.slot(2, 1), 255) << "the raw byte is kept";
    for (int r = 0; r <= glyphs::glyph_heights[27]; ++r)
        for (int c = 0; c <= glyphs::glyph_widths[27]; ++c) EXPECT_FALSE(set.ink(27, r, c));
    // Positions outside a glyph's box or outside the table are blank, not a crash.
    EXPECT_FALSE(set.ink(1, 0, 16));
    EXPECT_FALSE(set.ink(34, 0, 0));
    EXPECT_FALSE(set.ink(-1, 0, 0));
    // Slot 256 of glyph 0 would be offset 34 * 256 = 8704, one past the last glyph byte.
    EXPECT_EQ(set.slot(0, 256), 0);
}

// An absent file, a file of no bytes and a folder in the file's place share one status, and each
// still yields a set that can be read, with nothing inked.
TEST_F(GlyphFileTest, MissingOrEmptyFileGivesBlankGlyphs) {
    const GlyphSet missing = glyphs::load_glyph_file(dir() / "no_such_123.txt");
    EXPECT_EQ(missing.status, GlyphFileStatus::Missing);
    EXPECT_TRUE(all_blank(missing));
    EXPECT_FALSE(fs::exists(dir() / "no_such_123.txt")) << "reading must not create the file";

    const GlyphSet empty = glyphs::load_glyph_file(write("empty.txt", {}));
    EXPECT_EQ(empty.status, GlyphFileStatus::Missing);
    EXPECT_TRUE(all_blank(empty));

    const GlyphSet folder = glyphs::load_glyph_file(dir());
    EXPECT_EQ(folder.status, GlyphFileStatus::Missing);
    EXPECT_TRUE(all_blank(folder));
}

// The 100 bytes fill slots 0 and 1 of all 34 glyphs (68 bytes) and slot 2 of glyphs 0 to 31. A cut
// file thus loses the later slots of every glyph, not the last glyphs whole.
TEST_F(GlyphFileTest, ShortFileKeepsWhatItHoldsAndBlanksTheRest) {
    std::vector<unsigned char> bytes(100, 1);
    const GlyphSet set = glyphs::load_glyph_file(write("short.txt", bytes));
    EXPECT_EQ(set.status, GlyphFileStatus::Short);
    EXPECT_FALSE(set.complete());
    for (std::size_t i = 0; i < glyphs::file_size; ++i)
        ASSERT_EQ(set.glyph_raster[i], i < 100 ? 1 : 0) << "byte " << i;
    EXPECT_TRUE(set.ink(1, 0, 0));   // offset 1
    EXPECT_TRUE(set.ink(1, 0, 1));   // offset 35
    EXPECT_FALSE(set.ink(1, 0, 3));  // offset 103, past the end
}

// Extra bytes do not change the status. The byte set is the last one that belongs to a glyph,
// offset 33 + 34 * 255 = 8703, so a load that stopped one byte early would fail here.
TEST_F(GlyphFileTest, LongerFileReadsOnlyTheGlyphBytes) {
    std::vector<unsigned char> bytes(glyphs::file_size + 50, 0);
    bytes[glyphs::file_size - 1] = 1;  // glyph 33, slot 255
    const GlyphSet set = glyphs::load_glyph_file(write("long.txt", bytes));
    EXPECT_EQ(set.status, GlyphFileStatus::Complete);
    EXPECT_EQ(set.slot(33, 255), 1);
}
