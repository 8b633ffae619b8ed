// A report line composed of items in 14-column print zones.
//
// Items follow one another tightly, or from the next print zone: zones start
// every 14 columns (0, 14, 28, ...) and the next zone is the first start after the
// current column, so a line that already fills a zone exactly moves on a whole
// zone. Columns count characters, not bytes. Texts stand as they are; numbers
// take their report form (a blank or the minus sign before them, a blank after).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class PrintLine {
public:
    PrintLine() = default;
    explicit PrintLine(std::string_view first) { text(first); }

    PrintLine& text(std::string_view item);
    PrintLine& number(double item);
    // Blanks up to the start of the next print zone.
    PrintLine& zone();

    const std::string& str() const { return line_; }
    std::size_t column() const { return column_; }

private:
    std::string line_;
    std::size_t column_ = 0;
};
