// The year forecast's reading of the Vimshottari periods in force: general
// marriage texts, the houses the maha lord rules, one house found from the lord
// of the twelfth, and the texts of the maha period with its antar period.
#pragma once

struct Session;

// Reads the lords the period table left (forecast_maha_lord,
// forecast_antar_lord, forecast_pratyantar_lord) and writes the period and
// antar headings to statist_solar.txt and the sentences to forecast channels
// 1, 6, 7 and 9. Called by the year forecast right after the period table.
void dasa(Session& s);

// The period block of the maha lord with the sub-block of its antar lord (the
// last step of dasa).
void running_dasha_period_block(Session& s);

// The sign values the general rules and the house blocks compare, computed from
// the natal Vedic tables, the lords in force and the transits. Signs are 1..12,
// houses 1..12; a house that no sign matches is 0.
struct RunningDashaSigns {
    double S7 = 0;                      // sign of the lord of Vedic house 7
    double D = 0;                       // the planet ruling the antar lord's sign
    double N5 = 0, N9 = 0;              // signs of the rulers of the 5th and 9th signs from navamsa house 7
    double H5 = 0, H9 = 0;              // 5th and 9th signs from the sign of Vedic house 7
    double L5 = 0, L9 = 0;              // 5th and 9th signs from the sign of the lord of house 7
    double V5 = 0, V9 = 0;              // 5th and 9th signs from Venus
    double P = 0, PD = 0;               // sign of the pratyantar lord, sign of that sign's ruler
    double TS = 0, TS5 = 0, TS9 = 0;    // the transit Sun's sidereal sign, 5th and 9th from it
    double NR = 0;                      // ruler of the navamsa ascendant
    double T7 = 0;                      // sidereal sign of the transiting lord of house 7
    double AH = 0;                      // the house whose sign is the arudha of house 12
    double R = 0, RH = 0;               // sign of the arudha's ruler, the house of that sign
    double AH5 = 0, AH7 = 0, AH11 = 0;  // AH + 5, + 7, + 11, brought into 1..12
};
RunningDashaSigns running_dasha_signs(const Session& s);
