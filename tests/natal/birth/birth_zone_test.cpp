// Summer time and universal time of the birth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/numbers.h"

#include "natal/birth/birth_zone.h"
#include "support/case_names.h"
#include "support/typed_birth.h"

namespace {

// A zone typed by hand is the clock as typed, all year: the dates on which the
// Soviet rules once moved it (switch days, the summer months, the winter of
// 1991-1992, summer 1990 and 2000) leave it as typed, minutes included.
TEST_F(TypedBirthFixture, TypedZoneIsTheClockAsTypedOnEveryDate) {
    const struct {
        double year, month, day, hour;
    } dates[] = {
        {1987, 3, 29, 12},
        {1987, 3, 29, 1},
        {1985, 3, 31, 2},
        {1988, 9, 25, 2},
        {1990, 7, 1, 12},
        {1991, 10, 15, 12},
        {1992, 1, 19, 2},
        {1992, 1, 25, 12},
        {2000, 7, 1, 12},
        {1975, 1, 15, 12},
    };
    // Hours and minutes are separate texts, and the minutes carry no sign even when the zone is
    // negative.
    for (const auto& zone : {std::pair{"3", "0"}, std::pair{"5", "30"}, std::pair{"-3", "30"}}) {
        for (const auto& d : dates) {
            type(kMoscowKnown);
            s.form.l_3.set_text(num::display(d.year));
            s.form.l_4.set_text(num::display(d.month));
            s.form.l_5.set_text(num::display(d.day));
            s.form.l_6.set_text(num::display(d.hour));
            s.form.l_8.set_text(zone.first);
            s.form.Text6.set_text(zone.second);
            // The expectations look only at the end of these three steps, so a summer hour added
            // by any one of them fails the test.
            zone_from_birth_boxes(s);
            birth_zone_defaults(s);
            birth_summer_time(s);
            // The minutes take the sign of the hours: "-3" and "30" make -3.5, where a plain sum
            // would give -2.5.
            const double typed = std::atof(zone.first) + std::copysign(std::atof(zone.second) / 60, std::atof(zone.first));
            const std::string where = num::display(d.day) + "." + num::display(d.month) + "." + num::display(d.year);
            EXPECT_DOUBLE_EQ(s.zone_offset_with_dst, typed) << where << " zone " << zone.first;
            EXPECT_DOUBLE_EQ(s.house_work[31], typed) << where << " zone " << zone.first;
            // The hours box must still hold the typed text, so a shifted zone written back to the
            // form would be caught as well.
            EXPECT_EQ(s.form.l_8.text, zone.first) << where;
        }
    }
}

TEST_F(TypedBirthFixture, ZoneBoxGivesBothOffsetsWhileNoneIsSet) {
    type(kMoscowKnown);
    s.form.l_8.set_text("7");
    // Both offsets are cleared after the box is filled, which leaves the box text as the source of
    // the 7 expected in each place.
    s.zone_offset_standard = 0;
    s.zone_offset_with_dst = 0;
    birth_zone_defaults(s);
    EXPECT_DOUBLE_EQ(s.zone_offset_standard, 7);
    EXPECT_DOUBLE_EQ(s.house_work[31], 7);
    EXPECT_EQ(s.form.l_8.text, "7");
}

// One local moment with its zone, then the universal time and working date expected from it. The
// zone counts hours ahead of universal time and is subtracted: 14:30 in zone 4 gives 10.5.
struct UtCase {
    double year, month, day, hour, minute;
    std::string seconds;
    double zone;
    double ut, ut_year, ut_month, ut_day;
    double saved_year, saved_month, saved_day;  // chart_state 52, 51, 53
};

class UniversalTime : public TypedBirthFixture, public ::testing::WithParamInterface<UtCase> {};

// An hour below 0 or from 24 up moves the working date by a day. 1:30 on 1 March 2001 in zone 3 is
// -1.5, so 22.5 on 28 February; 22:00 on 31 December in zone -5 is 27, so 3 on 1 January.
TEST_P(UniversalTime, DateMovesAcrossMidnight) {
    const UtCase& c = GetParam();
    s.work_year = c.year;
    s.work_month = c.month;
    s.work_day = c.day;
    s.work_hour = c.hour;
    s.natal.birth_minute = c.minute;
    // Seconds come as box text, empty for none; "36" adds 0.01 of an hour.
    s.form.Text3.set_text(c.seconds);
    s.zone_offset_with_dst = c.zone;
    birth_universal_time(s);
    EXPECT_NEAR(s.chart_ut_hours, c.ut, 1e-9);
    EXPECT_NEAR(s.ut_hours_for_jd.num(), c.ut, 1e-9);
    EXPECT_EQ(s.work_year, c.ut_year);
    EXPECT_EQ(s.work_month, c.ut_month);
    EXPECT_EQ(s.work_day, c.ut_day);
    EXPECT_EQ(s.chart_state[kComputedYear].num(), c.saved_year);
    EXPECT_EQ(s.chart_state[kComputedMonth].num(), c.saved_month);
    EXPECT_EQ(s.chart_state[kComputedDay].num(), c.saved_day);
    // The flag marks a backward step only. A changed day with a later hour means back (1:30
    // becomes 22.5), while an earlier hour means forward (22 becomes 3) and leaves it unset.
    EXPECT_EQ(s.natal.birth_day_stepped_back, c.ut_day != c.day && c.ut > c.hour);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, UniversalTime,
    ::testing::Values(
        UtCase{1985, 5, 15, 14, 30, "", 4, 10.5, 1985, 5, 15, 1985, 5, 15},
        // Midnight universal time is the same day.
        UtCase{1985, 5, 15, 3, 0, "", 3, 0, 1985, 5, 15, 1985, 5, 15},
        // Back over midnight into February; the saved date follows.
        UtCase{2001, 3, 1, 1, 30, "", 3, 22.5, 2001, 2, 28, 2001, 2, 28},
        // And into the previous year.
        UtCase{1999, 1, 1, 0, 0, "", 2, 22, 1998, 12, 31, 1998, 12, 31},
        // Forward over midnight: the saved date stays the local one.
        UtCase{2001, 12, 31, 22, 0, "", -5, 3, 2002, 1, 1, 2001, 12, 31},
        // Seconds count.
        UtCase{1985, 5, 15, 14, 30, "36", 3, 11.51, 1985, 5, 15, 1985, 5, 15}),
    [](const ::testing::TestParamInfo<UtCase>& info) {
        const UtCase& c = info.param;
        // GoogleTest needs unique names within a suite: 14:30 on 15 May 1985 occurs twice, told
        // apart by seconds and zone.
        return date_name(c.year, c.month, c.day) + "At" + number_name(c.hour) + "h" + number_name(c.minute) + "m" +
               (c.seconds.empty() ? "" : text_name(c.seconds) + "s") + "_Zone" + number_name(c.zone);
    });

}  // namespace
