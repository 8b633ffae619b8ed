#include "vedic/nakshatra/nakshatra_table.h"

#include <cmath>

#include "core/session.h"

namespace {

struct NakshatraRow {
    const char* name;
    int lord;
    double years;
};

// In zodiac order from 0 Aries sidereal; the lords repeat the Vimshottari order.
const NakshatraRow kNakshatras[28] = {
    {"", 0, 0},
    {"Ашвини", 13, 7},
    {"Бхарани", 4, 20},
    {"Критика", 1, 6},
    {"Rohini", 2, 10},
    {"Мригашира", 5, 7},
    {"Ардра", 12, 18},
    {"Пунарвасу", 6, 16},
    {"Пушья", 7, 19},
    {"Ашлеша", 3, 17},
    {"Магха", 13, 7},
    {"Пурвапхалгуни", 4, 20},
    {"Уттарапхалгуни", 1, 6},
    {"Хаста", 2, 10},
    {"Читра", 5, 7},
    {"Свати", 12, 18},
    {"Висакха", 6, 16},
    {"Анурадха", 7, 19},
    {"Джиестха", 3, 17},
    {"Мула", 13, 7},
    {"Пурвашадха", 4, 20},
    {"Уттарашадха", 1, 6},
    {"Шравана", 2, 10},
    {"Дхаништха", 5, 7},
    {"Сатабиша", 12, 18},
    {"Пурвабхадрапада", 6, 16},
    {"Уттарабхадрапада", 7, 19},
    {"Ревати", 3, 17},
};

// 13 degrees 20 minutes as a double.
const double kSpan = 360.0 / 27;

}  // namespace

int nakshatra_of_longitude(double sidereal_longitude) {
    return static_cast<int>(std::trunc(sidereal_longitude / kSpan)) + 1;
}

void nakshatra_table(Session& s) {
    VedicState& v = s.vedic;
    for (int k = 1; k <= 27; ++k) {
        // Whole degrees plus a third or two thirds, as (k - 1) * 40 / 3.
        v.nakshatra_start_longitude[k] = (k - 1) * 40.0 / 3;
        v.nakshatra_name[k] = kNakshatras[k].name;
        v.nakshatra_lord[k] = kNakshatras[k].lord;
        v.nakshatra_period_days[k] = kNakshatras[k].years * 365.25;
    }
    // The nakshatra after the 27th, read as slot 28: Ketu again, its years unconverted.
    v.nakshatra_start_longitude[28] = 360;
    v.nakshatra_lord[28] = 13;
    v.nakshatra_period_days[28] = 7;

    for (int i = 1; i <= 13; ++i) v.body_nakshatra[i] = nakshatra_of_longitude(s.sidereal_longitudes[i]);
    v.moon_nakshatra = v.body_nakshatra[2];
}
