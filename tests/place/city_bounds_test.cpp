// The bounds of a city's row that the city editor and a pick share: each value
// at its bounds passes and just past them fails, degrees and minutes count
// together, and the minutes of an old row are hundredths of a degree.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "place/city_rows.h"

namespace {

using F = CityFault;

// Андорра-ла-Велья as the shipped table holds it, with one change.
CityRow andorra() {
    CityRow r;
    r.sg = 42;
    r.sm = 30;
    r.dg = 1;
    r.dm = 31;
    r.raznica = 1;
    r.k = 62;
    r.k_is_null = false;
    return r;
}

TEST(CityBounds, EachValueAtItsBoundsPassesAndPastThemFails) {
    const struct {
        const char* what;
        void (*change)(CityRow&);
        long long city_id;
        std::vector<CityFault> faults;
    } cases[] = {
        {"as shipped", [](CityRow&) {}, 7113, {}},
        {"the poles", [](CityRow& r) { r.sg = -90, r.sm = 0; }, 7113, {}},
        {"a minute past the pole", [](CityRow& r) { r.sg = 90, r.sm = 1; }, 7113, {F::Latitude}},
        {"91 degrees", [](CityRow& r) { r.sg = 91, r.sm = 0; }, 7113, {F::LatitudeDegrees, F::Latitude}},
        {"59 minutes either way", [](CityRow& r) { r.sm = -59, r.dm = 59; }, 7113, {}},
        {"60 minutes", [](CityRow& r) { r.sm = 60; }, 7113, {F::LatitudeMinutes}},
        {"the date line", [](CityRow& r) { r.dg = -180, r.dm = 0; }, 7113, {}},
        {"past the date line", [](CityRow& r) { r.dg = 180, r.dm = 31; }, 7113, {F::Longitude}},
        {"no degrees", [](CityRow& r) { r.sg.reset(), r.dg.reset(); }, 7113, {F::LatitudeMissing, F::LongitudeMissing}},
        {"no minutes", [](CityRow& r) { r.sm.reset(), r.dm.reset(); }, 7113, {}},
        {"hundredths in an old row", [](CityRow& r) { r.sm = 99, r.dm = -99; }, 5000, {}},
        {"100 hundredths", [](CityRow& r) { r.sm = 100; }, 5000, {F::LatitudeMinutes}},
        {"a number no degrees are", [](CityRow& r) { r.dg = std::numeric_limits<double>::quiet_NaN(); }, 7113, {F::LongitudeDegrees, F::Longitude}},
        {"14 hours either side", [](CityRow& r) { r.raznica = -14; }, 7113, {}},
        {"past 14 hours", [](CityRow& r) { r.raznica = 14.25; }, 7113, {F::Zone}},
        {"no offset, no region code", [](CityRow& r) { r.raznica.reset(), r.k.reset(), r.k_is_null = true; }, 7113, {}},
        {"region code 0", [](CityRow& r) { r.k = 0; }, 7113, {}},
        {"region code 63", [](CityRow& r) { r.k = 63; }, 7113, {F::RegionCode}},
        {"a region code with a fraction", [](CityRow& r) { r.k = 6.5; }, 7113, {F::RegionCode}},
    };
    for (const auto& c : cases) {
        CityRow row = andorra();
        c.change(row);
        EXPECT_EQ(city_row_faults(row, c.city_id), c.faults) << c.what;
    }
}

}  // namespace
