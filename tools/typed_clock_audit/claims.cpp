// What Vortanel tells of the clock of births typed by hand, for the audit of
// those notices against the time-zone database (audit.py, beside this file,
// draws the births, runs this program and checks what it prints).
//
// Reads births from standard input, one a line, fields apart by blanks:
//   ID LATITUDE LONGITUDE YEAR MONTH DAY HOUR MINUTE ZONE_HOURS ZONE_MINUTES
// (degrees as decimal numbers, north and east positive; the zone boxes as a
// user types them). Writes one line for each, fields apart by tabs: the ID, the
// zone whose clock the program took for the place (the zone of its area; of
// the area whose clock or standard is the zone typed where the place lies in
// two), or "-", the Zone line that the time-zone
// database's look-up gives for the area at the birth's local time
// ("STDOFF|RULES|UNTIL": seconds east of Greenwich, the RULES field, the end as
// seconds of the local calendar from 1970, "-" for none; "-" where there is no
// line), then each notice told for the birth.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/tz_database.h"
#include "common/numbers.h"
#include "core/session.h"
#include "natal/birth/birth_zone.h"
#include "core/typed_place_clock.h"
#include "support/scripted_platform.h"

namespace {

std::string number_text(double v) { return num::display(v); }

// The Zone line in force by the database's look-up, as the header above writes it.
std::string line_text(const std::string& area, double year, double month, double day, double hour) {
    if (area.empty()) return "-";
    const auto offsets = tz_database_offsets(area, year, month, day, hour);
    if (!offsets || !offsets->line) return "-";
    const TzZoneLine& line = *offsets->line;
    return std::to_string(line.standard.count()) + "|" + line.rules + "|" +
           (line.until ? std::to_string(line.until->count()) : std::string("-"));
}

}  // namespace

int main() {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "vortanel_typed_clock_claims";
    std::filesystem::create_directories(work);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string id, zone_hours, zone_minutes;
        double latitude = 0, longitude = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        if (!(in >> id >> latitude >> longitude >> year >> month >> day >> hour >> minute >> zone_hours >> zone_minutes)) {
            std::cerr << "not a birth: " << line << "\n";
            return 2;
        }
        ScriptedPlatform platform;
        Session s(platform, work);
        Formmain& f = s.form;
        f.l_3.set_text(number_text(year));
        f.l_4.set_text(number_text(month));
        f.l_5.set_text(number_text(day));
        f.l_6.set_text(number_text(hour));
        f.l_7.set_text(number_text(minute));
        f.l_8.set_text(zone_hours);
        f.Text6.set_text(zone_minutes);
        s.mainwin.typed_birth_latitude = latitude;
        s.natal.birth_longitude = longitude;
        zone_from_birth_boxes(s);
        birth_zone_notices(s);
        const std::vector<std::string> notices = platform.notices;
        const double typed = num::lenient(zone_hours) + zone_minutes_in_hours(s);
        const std::string area =
            typed_place_clock(s, latitude, longitude, typed, ClockMoment{year, month, day, hour + minute / 60})
                .zone_name;
        std::cout << id << '\t' << (area.empty() ? "-" : area) << '\t'
                  << line_text(area, year, month, day, hour + minute / 60);
        for (const std::string& notice : notices) std::cout << '\t' << notice;
        std::cout << '\n';
    }
    return 0;
}
