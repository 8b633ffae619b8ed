// The zone offset in force at the birth, summer time included, and the universal
// time of the birth with its date moved across midnight where needed.
#pragma once

#include <span>

struct Session;

// The typed local date and hour that the summer-time rules test (minutes play no
// part in them).
struct LocalBirthHour {
    double year = 0, month = 0, day = 0, hour = 0;
};

// One dated summer-time rule: when `holds`, the offset becomes the standard
// offset plus `shift` hours. Rules run in the table's order; a later rule that
// holds overrides an earlier one.
struct DatedSummerRule {
    const char* period;
    bool (*holds)(const LocalBirthHour& t);
    int shift;
};
extern const std::span<const DatedSummerRule> dated_summer_rules;

// Zone defaults: while both offsets are 0, the zone box gives them; then the
// historical rules of the picked region (which, except in a rectification,
// write the standard offset back into the zone box). Records the standard
// offset in house_work slot 31. While the natal zone boxes show what a city
// pick wrote, they get that city's zone on the birth date instead (a
// rectification leaves the boxes as they are), and no rule runs.
void birth_zone_defaults(Session& s);

// The zone as the boxes of "Личный" state it, for a calculation that starts:
// both offsets 0, so that the driver takes the hours from the zone box, and
// the zone minutes from the minutes box. No box changes.
void zone_from_birth_boxes(Session& s);

// The minutes of the typed zone as hours, with the sign of the zone's hours
// (-3 h 30 min gives -0,5; 0 h and -30 min give -0,5).
double zone_minutes_in_hours(const Session& s);

// The driver's own summer-time rules on top of the historical ones, then the
// zone minutes added to zone_offset_with_dst. For a picked city (above): its
// clock offset on the birth date and hour, minutes included, in
// zone_offset_with_dst and house_work slot 31.
void birth_summer_time(Session& s);

// Universal time of the birth into chart_ut_hours and ut_hours_for_jd, the
// working date moved to the universal-time date; chart_state 51..53 keep the
// date after a step back and before a step forward.
void birth_universal_time(Session& s);
