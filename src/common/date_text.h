// Dates as the reports and messages write them.
#pragma once

#include <string>

// Day and month of two digits, "13.04", and with a year above 0 "13.04.1961".
std::string short_date_text(double day, double month, double year = 0);
