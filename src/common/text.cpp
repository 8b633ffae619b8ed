#include "common/text.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace text {

namespace {

// Code points of the Windows-1251 bytes 0x80..0xFF. Byte 0x98 has no character
// of its own in the code page; it is carried as U+0098 so that a file read and
// written again keeps its bytes.
constexpr std::array<char32_t, 128> kUpperHalf = {
    // clang-format off
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // clang-format on
};

// Byte of a code point above U+007F, or 0 when the code page has none.
unsigned char cp1251_byte(char32_t c) {
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < 64; ++i)
        if (kUpperHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Decodes the UTF-8 character at s[i]; returns its length in bytes (at least 1)
// and stores the code point. A byte that starts no valid sequence counts as one
// character of its own with code point U+FFFD, so every helper here steps through
// malformed text the same way.
std::size_t decode(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t value = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, value = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, value = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, value = b0 & 0x07, min = 0x10000;
    } else {
        cp = 0xFFFD;
        return 1;
    }
    if (i + len > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            return 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
        return 1;
    }
    cp = value;
    return len;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Byte offset of the character with the given index (s.size() when past the end).
std::size_t offset_of(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    char32_t cp;
    while (index > 0 && i < s.size()) {
        i += decode(s, i, cp);
        --index;
    }
    return i;
}

}  // namespace

bool has_letter(std::string_view utf8) {
    // The locale of the C library that classes every Unicode character, made
    // once and kept; whatever locale the program runs in does not count.
    struct Classes {
        locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        wctype_t combining = locale ? wctype_l("combining", locale) : 0;
    };
    static const Classes classes;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += decode(utf8, i, cp);
        if (cp < 0x80) {
            if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
            continue;
        }
        // Without the C library's classes every character beyond ASCII but
        // the replacement of a malformed byte counts, so that no name in a
        // script of its own is refused.
        if (!classes.locale) {
            if (cp != 0xFFFD) return true;
            continue;
        }
        const auto c = static_cast<wint_t>(cp);
        if (iswalpha_l(c, classes.locale) && !(classes.combining && iswctype_l(c, classes.combining, classes.locale)))
            return true;
    }
    return false;
}

std::size_t char_count(std::string_view utf8) {
    // Report lines are mostly ASCII and two-byte letters (a lead byte C2..DF and
    // one continuation byte), counted here without decoding them.
    std::size_t n = 0;
    char32_t cp;
    const std::size_t size = utf8.size();
    for (std::size_t i = 0; i < size; ++n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            ++i;
        } else if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < size && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            i += 2;
        } else {
            i += decode(utf8, i, cp);
        }
    }
    return n;
}

std::string left_chars(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(0, offset_of(utf8, n)));
}

std::string mid_chars(std::string_view utf8, std::size_t start, std::size_t n) {
    const std::size_t from = offset_of(utf8, start);
    const std::string_view rest = utf8.substr(from);
    return std::string(rest.substr(0, offset_of(rest, n)));
}

std::string right_chars(std::string_view utf8, std::size_t n) {
    const std::size_t total = char_count(utf8);
    if (n >= total) return std::string(utf8);
    return std::string(utf8.substr(offset_of(utf8, total - n)));
}

namespace {

// Whether one of eight bytes may be left out of a box: a byte below 0x20, DEL,
// or C2, the first byte of U+0080 to U+00BF. Each test is true when such a byte
// is there (and may be true beside one), so the bytes a test passes are plain.
bool asks_a_look(const char* eight) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    std::uint64_t w;
    std::memcpy(&w, eight, sizeof w);
    const auto any_below = [](std::uint64_t x, std::uint64_t below) { return ((x - kOnes * below) & ~x & kHighs) != 0; };
    return any_below(w, 0x20) || any_below(w ^ (kOnes * 0x7F), 1) || any_below(w ^ (kOnes * 0xC2), 1);
}

}  // namespace

std::string box_text(std::string_view utf8, bool multiline) {
    // The program sets long texts into its boxes (a whole report): the runs
    // between the characters left out are copied whole, not a byte at a time.
    const std::size_t n = utf8.size();
    // How many bytes the control character at `at` takes (0: none there). A
    // line end is none: it ends a one-line text and stays in a multi-line one.
    const auto left_out_at = [utf8, n](std::size_t at) -> std::size_t {
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b == '\r' || b == '\n') return 0;
        if (b < 0x20 || b == 0x7F) return 1;
        // C2 80 to C2 9F are U+0080 to U+009F; C2 A0 and on are letters and signs.
        if (b == 0xC2 && at + 1 < n && (static_cast<unsigned char>(utf8[at + 1]) & 0xE0) == 0x80) return 2;
        return 0;
    };
    // Whether the text goes on in a blank (U+0020, the no-break space U+00A0)
    // or a line end from `at` on (at the end: no).
    const auto blank_or_line_end_at = [utf8, n](std::size_t at) {
        const char c = utf8[at];
        return c == ' ' || c == '\r' || c == '\n' ||
               (c == '\xC2' && at + 1 < n && utf8[at + 1] == '\xA0');
    };
    std::string kept;
    std::size_t run = 0;  // where the piece being kept begins
    for (std::size_t i = 0; i < n; ++i) {
        while (i + 8 <= n && !asks_a_look(utf8.data() + i)) i += 8;
        if (i == n) break;
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b != 0x7F && b != 0xC2) continue;
        const bool line_end = b == '\r' || b == '\n';
        if (line_end && multiline) continue;
        std::size_t end = i + left_out_at(i);  // past the run of control characters
        if (end == i && !line_end) continue;
        if (kept.empty()) kept.reserve(n);
        kept.append(utf8.substr(run, i - run));
        if (line_end) return kept;
        while (end < n) {
            const std::size_t size = left_out_at(end);
            if (size == 0) break;
            end += size;
        }
        // A run between two words parts them with one blank (a name pasted from
        // a table's cells, "Иван<TAB>Петров"); beside a blank or a line end,
        // and at either end, it parts nothing and goes.
        const bool after_a_word = !kept.empty() && kept.back() != ' ' && kept.back() != '\r' && kept.back() != '\n' &&
                                  !kept.ends_with("\xC2\xA0");
        if (after_a_word && end < n && !blank_or_line_end_at(end)) kept += ' ';
        run = end;
        i = end - 1;
    }
    if (run == 0) return std::string(utf8);
    kept.append(utf8.substr(run));
    return kept;
}

void append_apart(std::string& text, std::string_view piece) {
    if (!text.empty() && !piece.empty() && text.back() != ' ' && piece.front() != ' ') text += ' ';
    text += piece;
}

void append_cp1251(std::string& out, std::string_view utf8) {
    // Every character takes at least one byte in UTF-8 and exactly one here, so
    // the output never outgrows the input. Report lines are mostly ASCII and
    // Russian letters, which take the quick paths: А..п are D0 90..D0 BF and
    // become C0..EF, р..я are D1 80..D1 8F and become F0..FF.
    std::size_t o = out.size();
    out.resize(o + utf8.size());
    char* const dest = out.data();
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            dest[o++] = static_cast<char>(b0);
            ++i;
            continue;
        }
        if (i + 1 < n) {
            const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
            if ((b0 == 0xD0 && b1 >= 0x90 && b1 <= 0xBF) || (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F)) {
                dest[o++] = static_cast<char>(b0 == 0xD0 ? b1 + 0x30 : b1 + 0x70);
                i += 2;
                continue;
            }
        }
        char32_t cp;
        i += decode(utf8, i, cp);
        const unsigned char b = cp < 0x80 ? static_cast<unsigned char>(cp) : cp1251_byte(cp);
        dest[o++] = b ? static_cast<char>(b) : '?';
    }
    out.resize(o);
}

std::string to_cp1251(std::string_view utf8) {
    std::string out;
    append_cp1251(out, utf8);
    return out;
}

namespace {

// The UTF-8 bytes of each Windows-1251 byte: one for the lower half, two or
// three for the upper half (every code point of it lies below U+10000).
struct Utf8OfByte {
    unsigned char size = 0;
    char bytes[3] = {};
};

constexpr std::array<Utf8OfByte, 256> make_utf8_of_byte() {
    std::array<Utf8OfByte, 256> table{};
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = b < 0x80 ? static_cast<char32_t>(b) : kUpperHalf[b - 0x80];
        Utf8OfByte& e = table[b];
        if (c < 0x80) {
            e.size = 1;
            e.bytes[0] = static_cast<char>(c);
        } else if (c < 0x800) {
            e.size = 2;
            e.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            e.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            e.size = 3;
            e.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            e.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            e.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return table;
}

constexpr std::array<Utf8OfByte, 256> kUtf8OfByte = make_utf8_of_byte();

}  // namespace

std::string from_cp1251(std::string_view bytes) {
    // A whole report is converted at once: measured first, then written in place.
    std::size_t size = 0;
    for (char ch : bytes) size += kUtf8OfByte[static_cast<unsigned char>(ch)].size;
    std::string out(size, '\0');
    char* d = out.data();
    for (char ch : bytes) {
        const Utf8OfByte& e = kUtf8OfByte[static_cast<unsigned char>(ch)];
        *d++ = e.bytes[0];
        if (e.size > 1) *d++ = e.bytes[1];
        if (e.size > 2) *d++ = e.bytes[2];
    }
    return out;
}

char32_t search_fold(char32_t c) {
    // Capital Latin and Cyrillic look-alikes first, then everything to small letters.
    switch (c) {
        case U'A':
        case U'a': return U'а';
        case U'B': return U'в';
        case U'C':
        case U'c': return U'с';
        case U'E':
        case U'e': return U'е';
        case U'H': return U'н';
        case U'K':
        case U'k': return U'к';
        case U'M': return U'м';
        case U'O':
        case U'o': return U'о';
        case U'P':
        case U'p': return U'р';
        case U'T': return U'т';
        case U'X':
        case U'x': return U'х';
        case U'Y':
        case U'y': return U'у';
        case U'Ё':
        case U'ё': return U'е';
        default: break;
    }
    if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    return c;
}

std::string search_fold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size();) {
        i += decode(utf8, i, cp);
        append_utf8(out, search_fold(cp));
    }
    return out;
}

}  // namespace text
