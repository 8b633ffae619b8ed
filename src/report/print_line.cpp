/*
 * Each append advances the text and its column together, because zone() pads from the column
 * alone.
 */
#include "report/print_line.h"

#include "common/numbers.h"
#include "common/text.h"

namespace {
constexpr std::size_t kZoneWidth = 14;
}

PrintLine& PrintLine::text(std::string_view item) {
    line_ += item;
    column_ += text::char_count(item);
    return *this;
}

PrintLine& PrintLine::number(double item) { return text(num::report_item(item)); }

PrintLine& PrintLine::zone() {
    // Column 5 gives 14 and column 14 gives 28, so at least one blank follows.
    const std::size_t next = (column_ / kZoneWidth + 1) * kZoneWidth;
    line_.append(next - column_, ' ');
    column_ = next;
    return *this;
}
