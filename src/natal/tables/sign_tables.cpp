#include "natal/tables/sign_tables.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/message_endings.h"
#include "core/session.h"
#include "store/data_paths.h"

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
bool parse_field(const std::string& f, double& value) {
    std::size_t i = 0;
    if (i < f.size() && f[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++digits;
    if (i < f.size() && f[i] == '.') {
        ++i;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != f.size()) return false;
    value = std::strtod(f.c_str(), nullptr);
    return true;
}

std::string shown(const std::string& name) { return "\u00ab" + name + "\u00bb"; }

// What the user can do about a shipped table that is missing or damaged: the
// program puts a missing shipped table back into the folder at start.
constexpr const char* kRestoreMissingTable = " Перезапустите программу: она восстановит этот файл.";
constexpr const char* kRestoreDamagedTable = " Удалите этот файл и перезапустите программу.";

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
        const std::string field = text.substr(start, pos - start);
        // The separator: blanks, then at most one comma.
        while (pos < text.size() && is_blank(text[pos])) ++pos;
        if (pos < text.size() && text[pos] == ',') ++pos;
        double value = 0;
        const std::string number = "число № " + std::to_string(n + 1);
        if (field.empty())
            return number + " пропущено";
        if (!parse_field(field, value))
            return number + " записано с ошибкой (" + shown(field) + ")";
        if (!(std::fabs(value) <= kLargestValue))
            return number + " (" + shown(field) + ") выходит за пределы от -" + std::to_string(kLargestValue) +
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

bool read_sign_body_table(Session& s, const std::filesystem::path& file, SignBodyTable& table) {
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        s.platform.message_box("Не найден файл таблицы " + shown(name) + "." + kRestoreMissingTable + kCalculationStopped,
                               "Vortanel");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
        s.platform.message_box("Не удалось прочитать файл таблицы " + shown(name) + "." + kCalculationStopped,
                               "Vortanel");
        return false;
    }
    const std::string problem = parse_sign_body_table(bytes.str(), table);
    if (!problem.empty()) {
        s.platform.message_box("Файл таблицы " + shown(name) + " поврежден: " + problem + "." + kRestoreDamagedTable +
                                   kCalculationStopped,
                               "Vortanel");
        return false;
    }
    return true;
}

bool read_sign_body_table(Session& s, const std::filesystem::path& file) {
    return read_sign_body_table(s, file, s.natal.aphetic_karmic_sign_table);
}

bool read_sign_body_table(Session& s, const std::string& name) {
    std::filesystem::path file = find_data_file(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) && std::filesystem::is_regular_file(s.work_dir / name, ec))
        file = s.work_dir / name;
    return read_sign_body_table(s, file);
}

void aphetic_base_of_positions(Session& s) {
    for (int k = 1; k <= 16; ++k)
        s.aphetic_status[k] = s.natal.aphetic_karmic_sign_table[sign_of(s.natal_positions[k])][k];
}

bool aphetic_base_step(Session& s) {
    if (!read_sign_body_table(s, std::string("af.txt"))) return false;
    aphetic_base_of_positions(s);
    return true;
}
