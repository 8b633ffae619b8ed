// What the text tables of the solar cusps in the natal houses share: the solar
// topic files they write to, and the run of a table for the natal house in
// radix_house_of_cusp (a table has no case for a house outside 1..12, which
// therefore writes nothing).
#pragma once

#include "core/session.h"
#include "reading/forecast_rules.h"

namespace forecast_rules {

// The solar topic files 1.SOL, 2.SOL, 6.SOL, 7.SOL and 9.SOL; each shares its
// last line with the forecast channel of its number (2.SOL has its own).
inline constexpr rules::Writer sol_1 = report_append_sol_1;
inline constexpr rules::Writer sol_2 = report_append_sol_2;
inline constexpr rules::Writer sol_6 = report_append_sol_6;
inline constexpr rules::Writer sol_7 = report_append_sol_7;
inline constexpr rules::Writer sol_9 = report_append_sol_9;

inline rules::Run run_for_radix_house(const PointTable& table, Session& s) {
    return table.run(s, s.forecast.solar_cusp_houses.radix_house_of_cusp);
}

}  // namespace forecast_rules
