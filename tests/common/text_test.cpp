#include <gtest/gtest.h>

#include <string>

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
// after the first line end; the letters whose UTF-8 bytes look like control
// codes (р is D1 80, А is D0 90, Ђ is D0 82) stay.
TEST(BoxText, ControlCharactersLeftOutALineEndEndsAOneLineBox) {
    const struct {
        const char* what;
        std::string typed, one_line, multi_line;
    } cases[] = {
        {"a plain name", "Иван Петров", "Иван Петров", "Иван Петров"},
        {"SOH, TAB, ESC and BEL", "\x01Иван\tПет\x1bров\a", "ИванПетров", "ИванПетров"},
        {"NUL and DEL", std::string("Ив\0ан\x7F", 10), "Иван", "Иван"},
        {"C1 codes: NEL, CSI", "Ив\xC2\x85ан\xC2\x9B", "Иван", "Иван"},
        {"a line end", "Иван\r\nПетров\tСидоров", "Иван", "Иван\r\nПетровСидоров"},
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

// Long texts are looked at eight bytes at a time: a character to leave out is
// found at every place of such a text, also across two of those eights, and
// the signs C2 begins («, », the no-break space) stay wherever they stand.
TEST(BoxText, ACharacterToLeaveOutIsFoundAnywhereInALongText) {
    const std::string plain = "Иван Петрович Сидоров, Москва";  // 53 bytes, none of them to leave out
    const struct {
        const char* what;
        std::string inserted;
        bool left_out;
    } inserted[] = {
        {"SOH", "\x01", true},
        {"TAB", "\t", true},
        {"DEL", "\x7F", true},
        {"NEL", "\xC2\x85", true},
        {"CSI", "\xC2\x9B", true},
        {"«", "\xC2\xAB", false},
        {"a no-break space", "\xC2\xA0", false},
    };
    for (const auto& c : inserted) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            SCOPED_TRACE(std::string(c.what) + " at byte " + std::to_string(at));
            const std::string typed = plain.substr(0, at) + c.inserted + plain.substr(at);
            const std::string kept = c.left_out ? plain : typed;
            EXPECT_EQ(text::box_text(typed), kept);
            EXPECT_EQ(text::box_text(typed, true), kept);
        }
    }
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE("a line end at byte " + std::to_string(at));
        const std::string typed = plain.substr(0, at) + "\r\n" + plain.substr(at);
        EXPECT_EQ(text::box_text(typed), plain.substr(0, at));
        EXPECT_EQ(text::box_text(typed, true), typed);
    }
}

}  // namespace
