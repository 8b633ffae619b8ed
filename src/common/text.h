// Text helpers: texts are UTF-8 in memory; report files are Windows-1251 with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Number of characters (not bytes) in a UTF-8 text.
std::size_t char_count(std::string_view utf8);
// The first n characters of a UTF-8 text (all of it when shorter).
std::string left_chars(std::string_view utf8, std::size_t n);
// Characters from position start (0-based), at most n of them.
std::string mid_chars(std::string_view utf8, std::size_t start, std::size_t n = std::string::npos);
// The last n characters.
std::string right_chars(std::string_view utf8, std::size_t n);

// What a box holds of a text typed, pasted or given to it (a name from the
// people database, a record read back): no control character, which would
// stand in every report and hand-over file the text reaches. A one-line box's
// text ends at its first line end (CR or LF); a multi-line box keeps its line
// ends. Every other control character (TAB, ESC, BEL and the rest of the C0
// codes, DEL, the C1 codes) goes: a run of them between two words becomes one
// blank ("Иван<TAB>Петров" from a table's cells is "Иван Петров"); beside a
// blank (U+0020 or U+00A0) or a line end, and at either end of the text, the
// run is left out and no blank added: the rule never puts a blank beside
// another. The blanks that were there stay as they were.
std::string box_text(std::string_view utf8, bool multiline = false);

// Appends `piece` to a text that sets names and numbers side by side, one blank
// before it where the text ends in something else than a blank. The program's
// display names are padded with blanks to a column, but one that fills its
// column ("Меркурий") would otherwise run into what follows ("МеркурийЛуна").
void append_apart(std::string& text, std::string_view piece);

// UTF-8 to Windows-1251 bytes; a character with no Windows-1251 byte becomes '?'.
std::string to_cp1251(std::string_view utf8);
// The same bytes appended to a buffer (which utf8 must not view into).
void append_cp1251(std::string& out, std::string_view utf8);
// Windows-1251 bytes to UTF-8.
std::string from_cp1251(std::string_view bytes);

// Whether the UTF-8 text holds a letter of any script, by the Unicode classes
// of the C library (its C.UTF-8 locale); a combining mark alone is none.
bool has_letter(std::string_view utf8);

// Searching as a reader means it: a Latin letter that looks like a Cyrillic one
// (the report's headings mix them: "HAKOПЛEHИЯ") counts as its Cyrillic twin,
// "ё" as "е", and capitals as small letters. One character to one character,
// so that a place in the folded text is the same place in the text.
char32_t search_fold(char32_t c);
// A whole UTF-8 text folded character by character.
std::string search_fold(std::string_view utf8);

}  // namespace text
