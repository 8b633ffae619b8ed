// The chart hand-over d22.txt (kChartHandoverName, common/data_files.h) that the
// main program writes for the viewer: 37 numbers, one a line, with a decimal
// point (slots 1..37 of the chart parameters), then the person's name in double
// quotes; Windows-1251, CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

struct ChartHandover {
    std::array<double, 39> slots{};  // 1..37 used
    std::string name;                // UTF-8, without the quotes
};

// Reads the file's bytes. Returns "" when they hold 37 numbers and a name,
// otherwise what is wrong with them (and the record is not to be used).
std::string parse_chart_handover(std::string_view bytes, ChartHandover& out);
// The same for the file; a missing file is reported too, and so is one too
// large to be read (read_whole_data_file, common/data_files.h).
std::string read_chart_handover(const std::filesystem::path& file, ChartHandover& out);
