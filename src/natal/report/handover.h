// d22.txt (kChartHandoverName, common/data_files.h): the chart handed to the
// chart viewer, which reads it when its input form loads. 37 numbers
// (house_work slots 1..37), one a line with a decimal point, then the person's
// name in double quotation marks; Windows-1251, CR LF.
#pragma once

#include <string>

struct Session;

// The slots of the birth's clock: the minute and the hour, local time.
inline constexpr int kHandoverMinute = 32, kHandoverHour = 33;

// The text of a number as the viewer reads it: a decimal point, no blanks, at
// most 15 significant digits, a whole number without a point.
std::string handover_number(double x);

// Writes d22.txt anew from house_work and person_name (its first line), staged:
// it replaces the old file when the calculation's run puts its files in place.
void write_chart_handover(Session& s);
