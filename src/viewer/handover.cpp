#include "viewer/handover.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/data_files.h"
#include "common/file_bytes.h"
#include "common/text.h"

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A number as the data files write it: period as the separator, an optional
// sign, a leading zero or none ("-.5"), an optional exponent.
bool parse_number(std::string_view s, double& out) {
    s = trimmed(s);
    if (s.empty()) return false;
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    double x = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(x)) return false;
    out = negative ? -x : x;
    return true;
}

}  // namespace

std::string parse_chart_handover(std::string_view bytes, ChartHandover& out) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    ChartHandover h;
    for (int slot = 1; slot <= 37; ++slot) {
        if (static_cast<std::size_t>(slot) > lines.size())
            return "в файле " + std::to_string(slot - 1) + " чисел из 37 и нет имени";
        if (!parse_number(lines[slot - 1], h.slots[slot]))
            return "строка " + std::to_string(slot) + " не число";
    }
    if (lines.size() < 38) return "нет строки с именем";
    std::string_view name = trimmed(lines[37]);
    if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return "имя не заключено в кавычки";
    name = name.substr(1, name.size() - 2);
    // The name goes into the form's name box, and from there into the
    // pictures and their files' names: as a box takes it.
    h.name = text::box_text(text::from_cp1251(name));
    out = h;
    return "";
}

std::string read_chart_handover(const std::filesystem::path& path, ChartHandover& out) {
    const FileBytes file = read_whole_data_file(path);
    if (!file.read) return file.problem;
    return parse_chart_handover(file.bytes, out);
}
