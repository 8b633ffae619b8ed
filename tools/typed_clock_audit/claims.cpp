// What Vortanel tells of the clock of births typed by hand, for the audit of
// those notices against the time-zone database (audit.py, beside this file,
// draws the births, runs this program and checks what it prints).
//
// Reads births from standard input, one a line, fields apart by blanks:
//   ID LATITUDE LONGITUDE YEAR MONTH DAY HOUR MINUTE ZONE_HOURS ZONE_MINUTES
// (degrees as decimal numbers, north and east positive; the zone boxes as a
// user types them). Writes one line for each, fields apart by tabs: the ID, the
// zone of the place's area (or "-"), then each notice told for the birth.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "natal/birth/birth_zone.h"
#include "core/typed_place_clock.h"
#include "support/scripted_platform.h"

namespace {

std::string number_text(double v) { return num::display(v); }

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
        const std::string area = zone_area_name(s, latitude, longitude);
        std::cout << id << '\t' << (area.empty() ? "-" : area);
        for (const std::string& notice : platform.notices) std::cout << '\t' << notice;
        std::cout << '\n';
    }
    return 0;
}
