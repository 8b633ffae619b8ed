#include "natal/tables/sign_tables.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/data_files.h"
#include "common/file_bytes.h"
#include "common/message_endings.h"
#include "core/session.h"

namespace {

constexpr int kFields = 192;

// The largest value a field may hold, either sign. The shipped tables grade a body
// in a sign by a few points (af.txt up to 100); the statuses built on them are
// summed, scaled and turned into weights and percentages, and a value far past
// any grading would swamp those sums or, near 2^53, stall them. Such a value
// can only be damage.
constexpr int kLargestValue = 10000;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal number: optional minus sign, digits, optional fraction after a point.
// The shipped tables hold small whole numbers, read digit by digit (exact up to
// 15 digits); any other number is read by std::from_chars, which never looks at
// the locale the Qt program sets.
bool parse_field(std::string_view f, double& value) {
    std::size_t i = 0;
    const bool negative = i < f.size() && f[i] == '-';
    if (negative) ++i;
    std::size_t digits = 0;
    double whole = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') whole = whole * 10 + (f[i] - '0'), ++i, ++digits;
    const bool fraction = i < f.size() && f[i] == '.';
    if (fraction) {
        ++i;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != f.size()) return false;
    if (!fraction && digits <= 15) {
        value = negative ? -whole : whole;
        return true;
    }
    const std::errc ec = std::from_chars(f.data(), f.data() + f.size(), value).ec;
    if (ec == std::errc::result_out_of_range) {
        // Beyond a double: infinite with a digit other than 0 before the point,
        // else zero, as strtod reads it; the range check below refuses the first.
        const bool whole = f.find_first_of("123456789") < f.find('.');
        const double magnitude = whole ? HUGE_VAL : 0.0;
        value = f[0] == '-' ? -magnitude : magnitude;
        return true;
    }
    return ec == std::errc();
}

std::string shown(std::string_view name) { return "\u00ab" + std::string(name) + "\u00bb"; }

}  // namespace

std::string parse_sign_body_table(const std::string& text, SignBodyTable& table) {
    SignBodyTable read = table;
    std::size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    int n = 0;
    while (n < kFields) {
        while (pos < text.size() && is_blank(text[pos])) ++pos;
        if (pos >= text.size()) break;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ',' && !is_blank(text[pos])) ++pos;
        const std::string_view field = std::string_view(text).substr(start, pos - start);
        // The separator: blanks, then at most one comma.
        while (pos < text.size() && is_blank(text[pos])) ++pos;
        if (pos < text.size() && text[pos] == ',') ++pos;
        double value = 0;
        const auto number = [n] { return "число № " + std::to_string(n + 1); };
        if (field.empty())
            return number() + " пропущено";
        if (!parse_field(field, value))
            return number() + " записано с ошибкой (" + shown(field) + ")";
        if (!(std::fabs(value) <= kLargestValue))
            return number() + " (" + shown(field) + ") выходит за пределы от -" + std::to_string(kLargestValue) +
                   " до " + std::to_string(kLargestValue);
        read[n % 12 + 1][n / 12 + 1] = value;
        ++n;
    }
    if (n == 0)
        return "в нем нет чисел";
    if (n < kFields)
        return "в нем только " + std::to_string(n) + " из 192 чисел";
    table = read;
    return {};
}

namespace {

// The table from the bytes read of its file; a message naming the file when
// they are none or no table.
bool sign_body_table_from(Session& s, const std::filesystem::path& file, const FileBytes& read, SignBodyTable& table) {
    const std::string problem =
        table_file_problem(file, read, [&table](const std::string& text) { return parse_sign_body_table(text, table); });
    if (!problem.empty()) {
        s.platform.message_box(problem + kCalculationStopped, "Vortanel");
        return false;
    }
    return true;
}

}  // namespace

bool read_data_table(Session& s, std::string_view name, SignBodyTable& table) {
    const DataFileRead& read = s.read_data_file(name);
    return sign_body_table_from(s, read.path, read.file, table);
}

bool read_data_table(Session& s, std::string_view name) {
    return read_data_table(s, name, s.natal.aphetic_karmic_sign_table);
}

void aphetic_base_of_positions(Session& s) {
    for (int k = 1; k <= 16; ++k)
        s.aphetic_status[k] = s.natal.aphetic_karmic_sign_table[sign_of(s.natal_positions[k])][k];
}

bool aphetic_base_step(Session& s) {
    if (!read_data_table(s, "af.txt")) return false;
    aphetic_base_of_positions(s);
    return true;
}
