#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"

namespace {

struct Cp1251Case {
    const char* utf8;
    std::string bytes;
};

// Every Windows-1251 byte decodes to one character and encodes back to itself,
// so a file read and written again keeps its bytes.
TEST(Cp1251, AllBytesRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = text::from_cp1251(all);
    EXPECT_EQ(text::char_count(utf8), 256u);
    EXPECT_EQ(text::to_cp1251(utf8), all);
}

TEST(Cp1251, KnownCharacters) {
    const Cp1251Case cases[] = {
        {"", ""},
        {"abc 123\r\n", "abc 123\r\n"},
        {"А", "\xC0"},
        {"я", "\xFF"},
        {"Ё", "\xA8"},
        {"ё", "\xB8"},
        {"№", "\xB9"},
        {"«»", "\xAB\xBB"},
        {"—", "\x97"},
        {"€", "\x88"},
        {"Ґґ", "\xA5\xB4"},
        {"Солнце   ", "\xD1\xEE\xEB\xED\xF6\xE5   "},
        // Latin look-alike letters stay Latin bytes.
        {"Сeлeнa",
         "\xD1"
         "e\xEB"
         "e\xED"
         "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::to_cp1251(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(text::from_cp1251(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, CharactersWithoutAByteBecomeQuestionMarks) {
    const Cp1251Case cases[] = {
        {"☉", "?"},      // three-byte character
        {"日本", "??"},  // two characters, two marks
        {"a😀b", "a?b"},  // four-byte character
        {"é", "?"},      // Latin-1 letter missing from the code page
        {"Ω=ω", "?=?"},
        {"\xFF\xFE", "??"},  // bytes that are no UTF-8 at all
        {"\xD0", "?"},       // a sequence cut short at the end
        {"\xE2\x98"
         "Д",
         "??\xC4"},  // cut short before a letter that survives
    };
    for (const auto& c : cases) EXPECT_EQ(text::to_cp1251(c.utf8), c.bytes) << c.utf8;
}

// The Russian letters take a quick path of their own: the letters at its edges
// and the characters just outside them, appended after what the buffer held.
TEST(Cp1251, AppendsAfterTheBufferAndKeepsTheEdgesOfTheAlphabet) {
    const Cp1251Case cases[] = {
        {"АпрЯя", "\xC0\xEF\xF0\xDF\xFF"},
        {"ЂђЏџЁё", "\x80\x90\x8F\x9F\xA8\xB8"},
        {"Ѐѐ", "??"},  // U+0400 and U+0450 have no byte
        {"Д\xD0", "\xC4?"},
        {"\xD0x\xD1", "?x?"},
    };
    for (const auto& c : cases) {
        std::string out = "head ";
        text::append_cp1251(out, c.utf8);
        EXPECT_EQ(out, "head " + c.bytes) << c.utf8;
    }
}

TEST(Utf8Chars, CountsCharactersNotBytes) {
    EXPECT_EQ(text::char_count(""), 0u);
    EXPECT_EQ(text::char_count("abc"), 3u);
    EXPECT_EQ(text::char_count("Полиция"), 7u);
    EXPECT_EQ(text::char_count("Ёж №5"), 5u);
    EXPECT_EQ(text::char_count("a😀"), 2u);
    EXPECT_EQ(text::char_count("\xFF"
                               "a"),
              2u);  // a stray byte counts as one character
}

// Names padded to a column and numbers, set side by side: one blank only where
// the text would otherwise run on into what follows.
TEST(AppendApart, ABlankOnlyWhereTheTextWouldRunOn) {
    const struct {
        const char *text, *piece, *joined;
    } cases[] = {
        {"", "Меркурий", "Меркурий"},
        {"Меркурий", "Луна       ", "Меркурий Луна       "},
        {"Меркурий", "102,5", "Меркурий 102,5"},
        {"Солнце   ", "Луна       ", "Солнце   Луна       "},
        {"  ДИРЕКЦИОННЫЙ HEПTУН ", "0,5", "  ДИРЕКЦИОННЫЙ HEПTУН 0,5"},
        {"Меркурий", " 0,5", "Меркурий 0,5"},
        {"Меркурий", "", "Меркурий"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        text::append_apart(text, c.piece);
        EXPECT_EQ(text, c.joined);
    }
}

TEST(Utf8Chars, LeftMidRight) {
    const std::string s = "Полиц ия";
    EXPECT_EQ(text::left_chars(s, 5), "Полиц");
    EXPECT_EQ(text::left_chars(s, 0), "");
    EXPECT_EQ(text::left_chars(s, 100), s);
    EXPECT_EQ(text::left_chars("Пол", 5), "Пол");

    EXPECT_EQ(text::mid_chars(s, 2, 3), "лиц");
    EXPECT_EQ(text::mid_chars(s, 5), " ия");
    EXPECT_EQ(text::mid_chars(s, 8), "");
    EXPECT_EQ(text::mid_chars(s, 20, 3), "");
    EXPECT_EQ(text::mid_chars("a😀b", 1, 1), "😀");

    EXPECT_EQ(text::right_chars(s, 2), "ия");
    EXPECT_EQ(text::right_chars(s, 0), "");
    EXPECT_EQ(text::right_chars(s, 100), s);
}

// What a box takes of a text: no control character, in a one-line box nothing
// after the first line end; a run of control characters between two words
// parts them with one blank, beside a blank or a line end and at the ends it
// goes; the letters whose UTF-8 bytes look like control codes (р is D1 80, А
// is D0 90, Ђ is D0 82) stay.
TEST(BoxText, ControlCharactersGoARunBetweenWordsIsOneBlank) {
    const struct {
        const char* what;
        std::string typed, one_line, multi_line;
    } cases[] = {
        {"a plain name", "Иван Петров", "Иван Петров", "Иван Петров"},
        {"a name from a table's cells", "Иван\tПетров", "Иван Петров", "Иван Петров"},
        {"SOH, TAB, ESC and BEL", "\x01Иван\tПет\x1bров\a", "Иван Пет ров", "Иван Пет ров"},
        {"a run of them", "Иван\t\x1b\x01\xC2\x85Петров", "Иван Петров", "Иван Петров"},
        {"a run beside a blank", "Иван \tПетров Иван\t Петров", "Иван Петров Иван Петров",
         "Иван Петров Иван Петров"},
        {"blanks on both sides stay as they were", "Иван \t Петров", "Иван  Петров", "Иван  Петров"},
        {"beside a no-break space", "Иван\xC2\xA0\tПетров", "Иван\xC2\xA0Петров", "Иван\xC2\xA0Петров"},
        {"before a no-break space that ends the text", "Иван\t\xC2\xA0", "Иван\xC2\xA0", "Иван\xC2\xA0"},
        {"at the ends", "\t\x1bИван\a\x7F", "Иван", "Иван"},
        {"NUL and DEL", std::string("Ив\0ан\x7F", 10), "Ив ан", "Ив ан"},
        {"C1 codes: NEL, CSI", "Ив\xC2\x85ан\xC2\x9B", "Ив ан", "Ив ан"},
        {"a line end", "Иван\r\nПетров\tСидоров", "Иван", "Иван\r\nПетров Сидоров"},
        {"a run beside a line end", "Иван\t\r\n\tПетров", "Иван", "Иван\r\nПетров"},
        {"a line end first", "\nИван", "", "\nИван"},
        {"letters like control codes", "рАЂ\xC2\xA0№", "рАЂ\xC2\xA0№", "рАЂ\xC2\xA0№"},
        {"a stray byte", "a\xC2", "a\xC2", "a\xC2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text::box_text(c.typed), c.one_line);
        EXPECT_EQ(text::box_text(c.typed, true), c.multi_line);
    }
}

// The rule read plainly, a character at a time, on valid UTF-8: what the
// program's reading, eight bytes at a time where it can, must agree with.
std::string box_text_read_plainly(const std::string& utf8, bool multiline) {
    std::u32string in;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int size = b < 0x80 ? 1 : b < 0xE0 ? 2
                                    : b < 0xF0   ? 3
                                                 : 4;
        char32_t cp = size == 1 ? b : b & (0x7F >> size);
        for (int k = 1; k < size; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        in += cp;
        i += static_cast<std::size_t>(size);
    }
    const auto control = [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
    const auto line_end = [](char32_t c) { return c == U'\r' || c == U'\n'; };
    const auto word = [&](char32_t c) { return !line_end(c) && c != U' ' && c != U'\u00A0'; };
    std::u32string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (line_end(in[i])) {
            if (!multiline) break;
            out += in[i];
        } else if (control(in[i])) {
            std::size_t end = i;
            while (end < in.size() && control(in[end]) && !line_end(in[end])) ++end;
            if (!out.empty() && word(out.back()) && end < in.size() && word(in[end])) out += U' ';
            i = end - 1;
        } else {
            out += in[i];
        }
    }
    std::string bytes;
    for (const char32_t c : out) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Long texts are looked at eight bytes at a time: every character from U+0000
// to U+00FF (among them the edges 1F, 20, 7F, C2 80, C2 9F, C2 A0, «, »), alone
// and as a run of two, put at every place of a text longer than eight bytes,
// with a line end and without, is kept or left out as the plain reading does.
TEST(BoxText, EveryCharacterToU00FFAtEveryPlaceAsThePlainReadingHasIt) {
    const std::string texts[] = {
        "Иван Петрович Сидоров, Moscow 1990",
        "Анна\xC2\xA0Мария\r\nМосква, 55°45′ с.ш.",
    };
    for (const std::string& plain : texts) {
        // The places between characters, by byte.
        std::vector<std::size_t> places;
        for (std::size_t at = 0; at <= plain.size(); ++at)
            if (at == plain.size() || (static_cast<unsigned char>(plain[at]) & 0xC0) != 0x80) places.push_back(at);
        for (char32_t cp = 0; cp <= 0xFF; ++cp) {
            std::string character(1, static_cast<char>(cp));
            if (cp >= 0x80) character = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
            for (const std::string& inserted : {character, character + character}) {
                for (const std::size_t at : places) {
                    const std::string typed = plain.substr(0, at) + inserted + plain.substr(at);
                    for (const bool multiline : {false, true}) {
                        EXPECT_EQ(text::box_text(typed, multiline), box_text_read_plainly(typed, multiline))
                            << "U+" << std::hex << static_cast<unsigned>(cp) << std::dec << " x" << inserted.size()
                            << " at byte " << at << (multiline ? " of a multi-line box" : " of a one-line box");
                    }
                }
            }
        }
    }
}

}  // namespace
